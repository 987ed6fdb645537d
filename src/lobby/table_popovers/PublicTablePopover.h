/*
 * Adds a slider over the public stakes to the shared table popover, and answers what the base
 * leaves open: whether there are rooms, whether the chips suffice and what the action button does.
 */
#pragma once

#include "lobby/table_popovers/TablePopover.h"
#include "platform/scene/widgets/Slider.h"
#include "protocol/settings/RoomProperties.h"

namespace tessel::lobby {

/// Picks a public stake and asks for any seat at it.
class PublicTablePopover : public TablePopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Slider, betSlider);
    SCENE_REF(Label, betText);
    SCENE_REF(Label, scoreText);

protected:
    STORE_PATHS StorePath() const override { return STORE_PATHS::ROOM_SELECTION_PUBLIC_GAME; }
    bool HasRooms() const override { return !availableRooms.empty(); }
    bool IsEnoughCoin() const override;
    void OnActionBtnClicked() override;
    void OnShow() override;

private:
    void OnBetSliderValueChange();

    // Replaced at each show; the slider's value indexes it.
    std::vector<PublicRoomPropertiesViewModel> availableRooms;
};

}  // namespace tessel::lobby
