#pragma once

#include "table/layouts/GameInspectorElements.h"
#include "ui/layout/Placer.h"
#include "ui/tooltip/UITooltip.h"

#include <optional>

namespace tessel::okey {

/// Explains the fake okey, the first few times that the player gets one on this device.
class FakeOkeyReminderPopover : public UITooltip {
    Q_OBJECT
    QML_ELEMENT
    /// How far the bubble moves sideways to stay on the screen.
    SCENE_STATE(float, shift, SetShift, 0);
    /// Whether the bubble hangs below the tile, or stands beside it, to the right or to the left; otherwise it stands
    /// above it.
    SCENE_STATE(bool, isBelow, SetIsBelow, false);
    SCENE_STATE(bool, isBeside, SetIsBeside, false);
    SCENE_STATE(bool, isLeftward, SetIsLeftward, false);
    /// How much higher than its tail the bubble stands above the tile, over the rack's rows and scores.
    SCENE_STATE(float, reach, SetReach, 0);
    /// How far the stalk of a raised bubble runs sideways, along the gap above the tile's row, from where it rises to
    /// the tile's middle: where the tile above would hide it, it rises past that tile instead.
    SCENE_STATE(float, elbow, SetElbow, 0);
    /// What the bubble leaves in sight where it can: the wells that the tiles are discarded into, and the rack's
    /// buttons.
    SCENE_LIST(QQuickItem, keptClear);
    /// The table, whose other tiles and whose seats' photos it leaves in sight too.
    SCENE_OPTIONAL(GameInspectorElements, table);

public:
    /// Shows at the tile, below it where that hides nothing, and follows it.
    void PointAt(QQuickItem* shownTile);
    void Show(std::optional<float> waitTime = {}, bool isForce = false, bool refreshAutoHideTime = false) override;

protected:
    void OnLateFrame() override;

private:
    /// What it leaves in sight: the wells, the rack's buttons and scores and the seats; and where it can, the other
    /// tiles, in its hand and open on the table.
    void KeepInSight(Placer& placer) const;
    /// What it covers where it is drawn now; none while it does not show.
    std::optional<Placer::Placement> PlacedNow() const;
    /// The tile and the bubble's sizes, on the canvas, as the template draws them.
    struct Frame {
        QRectF tile;
        QSizeF size;
        double tail = 0, inset = 0, stalkWidth = 0, unitsPerCanvasUnit = 1;
    };
    /// Names a form of it raised on a stalk that rises at `rise` from `tailY`, after running along `run`.
    void OfferRaised(Placer::Floater& reminder, const Frame& frame, double rise, double tailY,
                     std::optional<QRectF> run, float reach) const;
    /// Draws it at the place chosen, its tail at the tile or at the stalk's end.
    void DrawAt(const Placer::Place& place, const Frame& frame);

    QPointer<QQuickItem> tile;
    /// Where it was put last, its anchor where its tail points.
    std::optional<Placer::Place> placed;
    /// What its last look weighed and the place it took.
    Placer::Memo lastLook;
};

}  // namespace tessel::okey
