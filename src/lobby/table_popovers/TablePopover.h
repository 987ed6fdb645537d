#pragma once

#include "app/vocabulary/Games.h"
#include "lobby/room_selection/InsufficientPopover.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/scene/widgets/Toggle.h"

namespace tessel::lobby {

/// A short way from the lobby to a Spades table of a chosen stake. Both kinds remember the same place in their lists.
class TablePopover : public BaseOfPopover {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Button, openButton);
    SCENE_REF(Button, actionButton);
    SCENE_REF(tessel::Toggle, voiceChatToggle);
    /// Over TABLE_AVAILABILITY.
    SCENE_REF(UIUpdaterByState, tableAvailability);
    SCENE_REF(Picture, headerImg);

protected:
    static constexpr GAME_TYPES LastChosenGameType = GAME_TYPES::SPADES;

    virtual STORE_PATHS StorePath() const = 0;
    virtual bool HasRooms() const = 0;
    /// Whether the player's chips cover the chosen room.
    virtual bool IsEnoughCoin() const = 0;
    virtual void OnActionBtnClicked() = 0;

    bool AutoHide() const override { return true; }
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

    static int LastBet();
    static void SetLastBet(int index);
    void PlayDropdownSound() const;

    SCENE_REF(InsufficientPopover, insufficientPopover);
    /// Off while the popover fills its own controls.
    bool playAudio = false;
    /// Cleared when it hides.
    Subscriptions listening;

private:
    enum class TABLE_AVAILABILITY { AVAILABLE, NOT_AVAILABLE };

    void OnVoiceChatToggleValueChange(bool isOn);
    void OnIAP_BtnClicked();
};

}  // namespace tessel::lobby
