#pragma once

#include "ui/tooltip/UITooltip.h"

namespace tessel::okey {

/// Explains the fake okey, the first few times that the player gets one on this device.
class FakeOkeyReminderPopover : public UITooltip {
    Q_OBJECT
    QML_ELEMENT
    /// How far the bubble moves sideways to stay on the screen.
    SCENE_STATE(float, shift, SetShift, 0);
    /// Whether the bubble hangs below the tile, where above it would lie over one of `keptClear`.
    SCENE_STATE(bool, isBelow, SetIsBelow, false);
    /// What the bubble leaves in sight where it can: the wells that the tiles are discarded into.
    SCENE_LIST(QQuickItem, keptClear);

public:
    /// Shows above the tile and follows it.
    void PointAt(QQuickItem* shownTile);
    void Show(std::optional<float> waitTime = {}, bool isForce = false, bool refreshAutoHideTime = false) override;

protected:
    void OnLateFrame() override;

private:
    QPointer<QQuickItem> tile;
};

}  // namespace tessel::okey
