#include "games/okey/popovers/FakeOkeyReminderPopover.h"

#include "platform/system/Preferences.h"

namespace tessel::okey {
namespace {

constexpr float fakeOkeyReminderSecs = 3;
constexpr int maxShowCount = 5;
/// The chat button and the seats have the edges: the chat button reaches 68 in from the right one.
constexpr float sideMargin = 88;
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
    Scene::SetCanvasPosition(this, QVector2D(x, bounds.bottom()));
    const float reach = std::max(0.f, float(parentItem()->width() - rect->width()) / 2 - sideMargin);
    SetShift(std::clamp(x, -reach, reach) - x);
}

}  // namespace tessel::okey
