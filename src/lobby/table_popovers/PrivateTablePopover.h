#pragma once

#include "lobby/table_popovers/TablePopover.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "protocol/settings/RoomProperties.h"
#include "ui/dropdown/UIDropDown.h"

namespace tessel::lobby {

/// Picks a stake and a target, and opens a private table.
class PrivateTablePopover : public TablePopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIDropDown, rewardDropdown);
    SCENE_REF(UIDropDown, targetDropdown);
    /// Shakes the words that say why no table can be set up, when the player asks for one all the same.
    SCENE_REF(ClipAnimator, infoAnimator);

public:
    /// Whether the chosen stake offers a target. Without one the template says why in the target's place and greys
    /// the create button, as the room page does.
    SCENE_STATE(bool, hasTargets, SetHasTargets, true);

protected:
    STORE_PATHS StorePath() const override { return STORE_PATHS::ROOM_SELECTION_PRIVATE_GAME; }
    bool HasRooms() const override { return !availableRooms.empty(); }
    bool IsEnoughCoin() const override;
    void OnActionBtnClicked() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnRewardDropdownValueChanged();
    void OnTargetDropdownValueChanged();
    void OnUserVariableUpdate(const UserVariableUpdateViewModel& update);
    void OfferTargets(const PrivateRoomPropertiesViewModel& room);

    std::vector<PrivateRoomPropertiesViewModel> availableRooms;
};

}  // namespace tessel::lobby
