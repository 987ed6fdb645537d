#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Button.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {
class AddSlackViewModel;
}

namespace tessel::lobby {

/// Tells a player who was stood up what staying away will cost, until the server has given the seat back.
class SitBackMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, messageText);
    SCENE_REF(Button, sitBackBtn);

public:
    /// The only way out is to sit back.
    void ReturnPreviousMenu() override {}
    void OnSitBackBtnClicked();

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;

private:
    void OnSitBack() { BaseOfMenu::ReturnPreviousMenu(); }
    void OnAddSlack(const AddSlackViewModel& e);

    QString punishment;
    bool kickFromSlack = false;
    Subscriptions listening;
};

}  // namespace tessel::lobby
