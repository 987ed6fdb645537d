#pragma once

#include <cmath>

#include "lobby/room_selection/BaseRoomSelectionPage.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "protocol/settings/RoomProperties.h"

namespace tessel::lobby {

/// The private tables: the player picks a stake and a target, and opens a table of their own.
class PrivateRoomSelectionPage : public BaseRoomSelectionPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Slider, scoreSlider);
    SCENE_REF(Button, createButton);
    /// Shakes the words that say why a table cannot be set up, when the player asks for one all the same.
    SCENE_REF(ClipAnimator, infoAnimator);

public:
    /// Whether the chosen stake offers a target. Without one the template greys the create button and says why in the
    /// target's place.
    SCENE_STATE(bool, hasTargets, SetHasTargets, true);

    /// Asks for the table, or shows what the player still lacks for it. A stake without a target sounds its refusal
    /// and shakes the words that say why. True when the request went out.
    static bool TryToCreate(const PrivateRoomPropertiesViewModel& room, int targetIndex, bool isEnoughCoin,
                            InsufficientPopover& shortage, ClipAnimator& refusal);
    /// Whether the chosen stake names a room that offers a target. Without one the create button sets up no table and
    /// only sounds its refusal.
    bool CanSetUpTheTable() const;

protected:
    QString LastSelectedBetPlayerPrefsKey() const override { return "privateRoomLastSelectedBetIndex"; }
    int AvailableRoomCount() const override { return int(availableRooms.size()); }
    bool IsEnoughCoin() const override;
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;
    void OnBetSliderValueChange() override;
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) override;

private:
    int TargetIndex() const { return int(std::lround(scoreSlider->Value())); }
    /// The remembered place of the target slider.
    int LastSelectedFinishIndex() const;
    void SetLastSelectedFinishIndex(int index) const;
    /// Makes no sound.
    void SelectTarget(int index);
    void ShowTarget();
    void OnScoreSliderValueChange();
    void OnCreateGameBtnClicked();

    std::vector<PrivateRoomPropertiesViewModel> availableRooms;
    /// The stake that was shown last, so that a refresh is not taken for a move.
    int betIndex = 0;
    /// The target that was shown last, likewise.
    int scoreIndex = 0;
};

}  // namespace tessel::lobby
