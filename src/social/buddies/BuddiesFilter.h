#pragma once

#include "protocol/buddies/TesselBuddy.h"
#include "ui/popovers/BaseOfPopover.h"
#include "ui/toggles/UIToggleGroupControl.h"

namespace tessel::social {

/// Picks which buddies the list shows: all, Facebook friends or those met in the game.
class BuddiesFilter : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    /// A toggle for each BUDDY_SOURCES value from NONE.
    SCENE_REF(UIToggleGroupControl, friendTypeToggleGroup);

public:
    void OnFilterChange(int friendType);
    void ClearFilter() { OnFilterChange(0); }
    BUDDY_SOURCES LastChosenFilterType() const { return lastChosenFilterType; }

    Event<int> OnFilterChangeEvent;

protected:
    void OnShow() override;
    void OnHide() override { friendTypeToggleGroup->OnValueChangeEvent.RemoveListeners(this); }

private:
    BUDDY_SOURCES lastChosenFilterType = BUDDY_SOURCES::NONE;
};

}  // namespace tessel::social
