#include "games/okey/popovers/FakeOkeyReminderPopover.h"

#include "platform/scene/Scene.h"
#include "platform/system/Preferences.h"

#include <algorithm>

namespace tessel::okey {
namespace {

constexpr float fakeOkeyReminderSecs = 3;
constexpr int maxShowCount = 5;
/// The chat button and the seats have the edges: the chat button reaches 68 in from the right one.
constexpr float sideMargin = 88;
/// How far the bubble stands from the point of its tail, as its template draws it.
constexpr double tailLength = 12;
const QString shownCountKey = "fake_okey_reminder_shown_count";

}  // namespace

void FakeOkeyReminderPopover::PointAt(QQuickItem* shownTile) {
    tile = shownTile;
    SetActive(true);
    Show();
}

void FakeOkeyReminderPopover::Show(std::optional<float>, bool, bool) {
    const int shownCount = Preferences::GetInt(shownCountKey);
    if (shownCount >= maxShowCount) return;
    UITooltip::Show(fakeOkeyReminderSecs, false, false);
    Preferences::SetInt(shownCountKey, shownCount + 1);
}

void FakeOkeyReminderPopover::OnLateFrame() {
    if (!IsOn() || !tile || !rect) return;
    const QRectF bounds = Scene::CanvasBounds(tile);
    const float x = float(bounds.center().x());
    const float reach = std::max(0.f, float(parentItem()->width() - rect->width()) / 2 - sideMargin);
    SetShift(std::clamp(x, -reach, reach) - x);

    // Where the bubble would lie above the tile and below it, at its full size even while it pops in. Canvas y runs
    // upwards: a bound's top() is its lower edge.
    const QRectF screen = Scene::CanvasBounds(parentItem());
    const double unitsPerCanvasUnit = parentItem()->width() / std::max(1.0, screen.width());
    const double width = rect->width() / unitsPerCanvasUnit;
    const double height = rect->height() / unitsPerCanvasUnit;
    const double left = x + shift / unitsPerCanvasUnit - width / 2;
    const QRectF above(left, bounds.bottom() + tailLength, width, height);
    const QRectF below(left, bounds.top() - tailLength - height, width, height);
    const auto coversAWell = [&](const QRectF& bubble) {
        return std::ranges::any_of(keptClear, [&](const QQuickItem* well) {
            return well->isVisible() && Scene::CanvasBounds(well).intersects(bubble);
        });
    };
    // Above the tile, unless it would hide a well there, which the tile is about to be discarded into, and below it
    // the screen leaves room.
    SetIsBelow(coversAWell(above) && screen.contains(below) && !coversAWell(below));
    Scene::SetCanvasPosition(this, QVector2D(x, float(isBelow ? bounds.top() : bounds.bottom())));
}

}  // namespace tessel::okey
