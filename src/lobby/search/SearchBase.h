#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/InputField.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::lobby {

/// A search field with a clear button and a busy look.
class SearchBase : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(tessel::InputField, searchProfile);
    SCENE_REF(Button, searchButton);
    SCENE_REF(Button, deleteBtnGO);
    /// 0 while it waits for the server, and 1 otherwise.
    SCENE_REF(UIUpdaterByState, uiUpdater);

public:
    tessel::InputField* InputField() const { return searchProfile; }
    /// The text of the last search that was accepted.
    const QString& LastSearch() const { return lastSearch; }
    /// `isCallMenuFunct` tells whether the owning list is to be refreshed.
    virtual void DeleteSearchText(bool isCallMenuFunct);

protected:
    virtual void Search() = 0;
    void SearchBtnClicked() { Search(); }
    virtual void OnInputValueChanged(const QString& input) { deleteBtnGO->SetActive(!input.isEmpty()); }

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

    void SetBusy(bool isBusy) { uiUpdater->SetState(isBusy ? 0 : 1); }
    /// Letters, digits and white space, of any script.
    static bool IsName(const QString& text);

    QString lastSearch;
    Subscriptions listening;
};

}  // namespace tessel::lobby
