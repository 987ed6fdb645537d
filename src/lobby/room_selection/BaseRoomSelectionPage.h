#pragma once

#include "app/localization/LocalizationText.h"
#include "app/vocabulary/Games.h"
#include "lobby/room_selection/InsufficientPopover.h"
#include "lobby/settings/SettingsMenuHelper.h"
#include "platform/scene/widgets/Slider.h"
#include "ui/pictures/AdaptiveIcon.h"
#include "ui/tabs/UITabItem.h"
#include "ui/tooltip/UITooltip.h"

namespace tessel {
class BaseRoomPropertiesViewModel;
}

namespace tessel::lobby {

/// A page of the room selection: a slider over the game's stakes, whose place the device remembers.
class BaseRoomSelectionPage : public UITabItem {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Label, betText);
    /// Over ROOM_AVAILABLE.
    SCENE_REF(UIUpdaterByState, roomAvailableState);
    SCENE_REF(SettingsMenuHelper, chatSetting);
    SCENE_REF(QQuickItem, teamEventRewardObject);
    SCENE_REF(LocalizationText, teamEventRewardInfoText);
    SCENE_REF(AdaptiveIcon, cupIcon);
    SCENE_REF(UITooltip, teamRewardTooltip);

public:
    enum class ROOM_AVAILABLE { NONE, READY, NO_AVAIABLE };

    /// Selects the room with that stake, if there is one.
    void SetSliderValue(int betAmount);

protected:
    virtual QString LastSelectedBetPlayerPrefsKey() const = 0;
    /// The number of rooms that the page offers.
    virtual int AvailableRoomCount() const = 0;
    /// Whether the player's chips cover the selected room.
    virtual bool IsEnoughCoin() const = 0;
    virtual void OnBetSliderValueChange() = 0;
    /// Hears only of the player's own variables.
    virtual void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) = 0;

    void OnCreated() override;
    void OnHide() override;

    GAME_TYPES GameType() const;
    int BetIndex() const { return int(betSlider->Value()); }
    int LastSelectedBet() const;

    /// Opens a showing with these rooms. The sliders are silent from here until FinishShowing.
    template <class Room>
    void BeginShowing(const std::vector<Room>& rooms) {
        availableRoomBetAmounts.clear();
        for (const Room& room : rooms) availableRoomBetAmounts.append(room.BetAmount());
        OfferStakes();
    }
    void FinishShowing();
    void ShowStake(const BaseRoomPropertiesViewModel& room, qint64 minimumChips);
    void PlaySliderSound() const;

    SCENE_REF(Slider, betSlider);
    SCENE_REF(Label, scoreText);
    SCENE_REF(LocalizationText, targetTitle);
    SCENE_REF(InsufficientPopover, insufficientPopover);
    bool playAudio = false;

private:
    void OfferStakes();
    void SetTeamEventReward(int rewardAmount);
    /// The cups' tip shows by itself once, but not under a lobby tour's words: it waits for the tour to end, and shows
    /// then if the line still does.
    void ShowTeamRewardTooltipOnce();
    Routine ShowTeamRewardTooltipAfterTheTour();
    void OnAnyUserVariablesUpdate(const UserVariableUpdateViewModel& update);

    QList<int> availableRoomBetAmounts;
    bool isTeamEventRewardTooltipShown = false;
    RoutineHandle waitingTooltip;
    Subscriptions listening;
};

}  // namespace tessel::lobby
