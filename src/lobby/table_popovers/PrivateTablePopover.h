#pragma once

#include "lobby/table_popovers/TablePopover.h"
#include "protocol/settings/RoomProperties.h"
#include "ui/dropdown/UIDropDown.h"

namespace tessel::lobby {

/// Picks a stake and a target, and opens a private table.
class PrivateTablePopover : public TablePopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIDropDown, rewardDropdown);
    SCENE_REF(UIDropDown, targetDropdown);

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
