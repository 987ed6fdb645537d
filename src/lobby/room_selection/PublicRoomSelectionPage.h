#pragma once

#include "lobby/room_selection/BaseRoomSelectionPage.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "protocol/settings/RoomProperties.h"

namespace tessel::lobby {

/// The public tables: the player picks a stake, and the server finds a seat.
class PublicRoomSelectionPage : public BaseRoomSelectionPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, playButton);
    /// 1 when the server keeps buddies away from each other's public tables.
    SCENE_REF(UIUpdaterByState, buddiesState);
    /// Over BUTTON_STATES.
    SCENE_REF(UIImageGroup, playBtnStates);
    SCENE_REF(ClipAnimator, infoAnimator);

public:
    /// Writes what a table is played to. The title may be null.
    static void SetScoreField(Label* scoreText, LocalizationText* titleText, GAME_FINISH_TYPE gameFinishType,
                              int roundCount, int maxScore);
    /// Names what a table is played to: a score or a number of rounds. The title may be null.
    static void SetTargetTitle(LocalizationText* titleText, GAME_FINISH_TYPE gameFinishType);

protected:
    QString LastSelectedBetPlayerPrefsKey() const override { return "lastBet"; }
    int AvailableRoomCount() const override { return int(availableRooms.size()); }
    bool IsEnoughCoin() const override;
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;
    void OnBetSliderValueChange() override;
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) override;

private:
    enum BUTTON_STATES { ACTIVE, DEACTIVE };

    void OnPlayBtnClicked();

    std::vector<PublicRoomPropertiesViewModel> availableRooms;
};

}  // namespace tessel::lobby
