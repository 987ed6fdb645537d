#pragma once

#include "lobby/room_selection/BaseRoomSelectionPage.h"
#include "lobby/room_selection/RoomSelectionArgs.h"
#include "ui/highlights/SequenceHighlight.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/tabs/UITabManager.h"

namespace tessel::lobby {

class PrivateRoomSelectionPage;

/// Where the player chooses the stake of one game: at a public table on the first tab, or a private one on the second.
class RoomSelection : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, titleLocText);
    SCENE_REF(Picture, gameLogo);
    SCENE_REF(UITabManager, tabManager);
    /// Indexed like the tabs.
    SCENE_LIST(BaseRoomSelectionPage, selectionPages);
    SCENE_REF(Button, gameRulesBtn);
    SCENE_REF(InsufficientPopover, insufficientPopover);
    SCENE_REF(Toggle, buddiesToggle);
    SCENE_LIST(QQuickItem, buddyTogglesGO);
    SCENE_REF(SequenceHighlightStack, turboTutorialStack);
    SCENE_REF(SequenceHighlightStack, logeTutorialStack);

public:
    using Args = RoomSelectionArgs;
    using SELECTION_TYPE = Args::SELECTION_TYPE;

    /// Throws while the screen is hidden.
    GAME_TYPES GameType() const { return Require(arg, "The room selection's game")->GameType; }
    /// Whether the server keeps buddies away from each other's public tables.
    static bool ExcludeFriend();
    SequenceHighlightStack& TurboTutorialStack() const { return *turboTutorialStack; }
    SequenceHighlightStack& LogeTutorialStack() const { return *logeTutorialStack; }
    /// The private tables' page, if the screen has one.
    PrivateRoomSelectionPage* PrivatePage() const;

protected:
    void OnCreated() override;
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    bool IsOnPrivateTab() const { return tabManager->CurrentTabIndex() == int(SELECTION_TYPE::PRIVATE); }
    void ShowGame();
    void OnTabChange();
    void OnBuddiesToggleChange(bool isOn);
    void OnIAP_BtnClicked();
    void OnTutorialBtnClicked();

    std::optional<Args> arg;
    /// What the screen last opened with; unlike `arg` it outlives the screen's hiding.
    std::optional<Args> openedWith;
    Subscriptions listening;
};

}  // namespace tessel::lobby
