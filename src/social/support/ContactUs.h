#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/InputField.h"
#include "ui/dropdown/UIDropDown.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/tabs/UITabItem.h"

namespace tessel {
class SetContactConfigsViewModel;
}

namespace tessel::social {

/// The contact form. Each of its four controls holds a ClipAnimator with the trigger "FieldRequired".
class ContactUs : public UITabItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIDropDown, typesDropDown);
    SCENE_REF(UIDropDown, subjectDropDown);
    SCENE_REF(InputField, emailInputField);
    SCENE_REF(InputField, messageInputField);
    SCENE_REF(Button, sendButton);
    /// Waiting for the topics, then ready.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    /// On the note that the kinds of question did not come.
    SCENE_REF(Button, retryButton);

public:
    /// A bare address: no display name, angle brackets or surrounding blanks.
    static bool IsValidEmail(const QString& email);

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnSetContactTypes(const std::shared_ptr<SetContactConfigsViewModel>& configs);
    void SetTypesDropDownItems();
    void AskForTypes();
    void SetSubjectDropDownItems();
    void OnMessageChange(const QString& text);
    QQuickItem* FirstFaultyField() const;
    void FieldRequired(QQuickItem* field);
    void OnSendBtnClicked();

    std::shared_ptr<SetContactConfigsViewModel> setContactTypes;
    Subscriptions listening;
};

}  // namespace tessel::social
