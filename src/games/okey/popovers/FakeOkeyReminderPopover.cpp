#include "games/okey/popovers/FakeOkeyReminderPopover.h"

#include "platform/scene/Scene.h"
#include "platform/system/Preferences.h"
#include "ui/layout/Placer.h"

#include <algorithm>
#include <optional>

namespace tessel::okey {
namespace {

constexpr float fakeOkeyReminderSecs = 3;
constexpr int maxShowCount = 5;
/// The chat button and the seats have the edges: the chat button reaches 68 in from the right one.
constexpr float sideMargin = 88;
/// How far the bubble keeps inside the screen's edges wherever it stands.
constexpr double screenMargin = 6;
/// How far the bubble stands from the point of its tail, as its template draws it.
constexpr double tailLength = 12;
/// How far below the bubble's top its tail stands when the bubble stands beside the tile, as its template draws it.
constexpr double besideTailDrop = 24;
/// How thick the stalk of a raised bubble is, as the table's template draws it.
constexpr double stalkThickness = 4;
/// How far at a time the bubble is raised above its tile on its stalk, to find where it hides nothing.
constexpr double reachStep = 4;
/// How far in from the bubble's ends its tail stays, where the bubble moves sideways.
constexpr double tailInset = 24;
/// How far a raised bubble keeps from what it leaves in sight, where it moves sideways to find its place.
constexpr double raisedGap = 6;
/// How many half tiles at most the stalk runs sideways along the gap above the tile's row before it rises.
constexpr int elbowSteps = 8;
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

void FakeOkeyReminderPopover::KeepInSight(Placer& placer) const {
    // What it leaves in sight: the wells, which the tile is about to be discarded into, the rack's buttons and scores
    // and the seats; and where it can, the other tiles.
    const auto keep = [&placer](const QQuickItem* item, Placer::Need need) {
        if (item && item->isVisible() && item->opacity() > 0)
            placer.Keep(item->objectName(), Scene::CanvasBounds(item), need);
    };
    for (const QQuickItem* item : keptClear) keep(item, Placer::Need::Must);
    if (table) {
        for (const QQuickItem* seat : table->allPlayers) keep(seat, Placer::Need::Must);
        if (table->cardsDefaultParent) {
            for (const QQuickItem* other : table->cardsDefaultParent->childItems()) {
                if (other != tile) keep(other, Placer::Need::Should);
            }
        }
        // And the tiles that lie open on the table, which a player reads while he decides.
        for (const QQuickItem* laid : Scene::Subtree(table)) {
            if (laid != tile && laid->inherits("tessel::CardActor") && laid->parentItem() != table->cardsDefaultParent)
                keep(laid, Placer::Need::Should);
        }
    }
}

void FakeOkeyReminderPopover::OnLateFrame() {
    if (!IsOn() || !tile || !rect) return;
    const QRectF bounds = Scene::CanvasBounds(tile);
    const float x = float(bounds.center().x());
    const float reach = std::max(0.f, float(parentItem()->width() - rect->width()) / 2 - sideMargin);
    SetShift(std::clamp(x, -reach, reach) - x);

    // Where the bubble would lie below the tile, above it and beside it, at its full size even while it pops in.
    // Canvas y runs upwards: a bound's top() is its lower edge.
    const QRectF screen = Scene::CanvasBounds(parentItem());
    const double unitsPerCanvasUnit = parentItem()->width() / std::max(1.0, screen.width());
    const double width = rect->width() / unitsPerCanvasUnit;
    const double height = rect->height() / unitsPerCanvasUnit;
    const double left = x + shift / unitsPerCanvasUnit - width / 2;
    const double tail = tailLength / unitsPerCanvasUnit;
    const double stalkWidth = stalkThickness / unitsPerCanvasUnit;
    // Beside, the bubble's top stays level with the tile's, so that it keeps to the tile's row of the rack, or as
    // little above that as the screen's lower edge and its margin ask.
    const double besideTop = std::max(bounds.bottom(), screen.top() + screenMargin + height);
    const double besideTail = std::min(height / 2, besideTailDrop / unitsPerCanvasUnit);
    // Its home is under the tile; then above it, beside it on the right, and on the left at the right end of a row.
    Placer placer(screen, screenMargin);
    const auto at = [&](const QString& kind, QPointF tailAt, QRectF bubble, double shiftThere) {
        return Placer::Place{.body = bubble, .anchor = tailAt, .detail = shiftThere, .kind = kind};
    };
    placer.Try(at("below", {x, bounds.top()}, {left, bounds.top() - tail - height, width, height}, shift));
    placer.Try(at("above", {x, bounds.bottom()}, {left, bounds.bottom() + tail, width, height}, shift));
    placer.Try(at("right", {bounds.right(), besideTop - besideTail},
                  {bounds.right() + tail, besideTop - height, width, height}, 0));
    placer.Try(at("left", {bounds.left(), besideTop - besideTail},
                  {bounds.left() - tail - width, besideTop - height, width, height}, 0));

    KeepInSight(placer);

    // Where each of those would hide something: higher above it, over the rack's rows and scores, on a stalk that
    // rises at `rise` from `tailY`, the bubble as near its middle there as the screen and what it would hide let it.
    // The stalk runs behind the tiles, so it must pass none but the fake okey, and clear the scores too, since their
    // strip is see-through. Only a raised place that hides nothing is one.
    const QRectF inside = screen.adjusted(screenMargin, screenMargin, -screenMargin, -screenMargin);
    const double inset = tailInset / unitsPerCanvasUnit;
    const double gap = raisedGap / unitsPerCanvasUnit;
    const auto raisedAt = [&](Placer& more, double rise, double tailY, const QList<QRectF>& run) {
        const double centred = rise + (std::clamp(rise, double(-reach), double(reach)) - rise) / unitsPerCanvasUnit;
        const double lowest = std::max(inside.left(), rise + inset - width);
        const double highest = std::min(inside.right() - width, rise - inset);
        for (double lift = reachStep / unitsPerCanvasUnit;; lift += reachStep / unitsPerCanvasUnit) {
            // The bubble with its tail, from the stalk's end up.
            const double bottom = tailY + lift;
            const double top = bottom + tail + height;
            if (top > inside.bottom()) return false;
            const QRectF stalk(rise - stalkWidth / 2, tailY, stalkWidth, lift);
            QList<QRectF> stalkParts = run;
            stalkParts.append(stalk);
            // Past what the stalk runs into, no higher place is one either.
            if (!placer.IsClear({.body = stalk, .parts = run})) return false;
            const std::optional<double> bubbleLeft =
                placer.FreeLeftAlong({inside.left(), bottom, inside.width(), top - bottom}, width, centred - width / 2,
                                     lowest, highest, gap);
            if (!bubbleLeft) continue;
            more.Try({.body = {*bubbleLeft, bottom + tail, width, height},
                      .parts = stalkParts,
                      .anchor = {rise, tailY},
                      .detail = (*bubbleLeft + width / 2 - rise) * unitsPerCanvasUnit,
                      .kind = "raised"});
            return true;
        }
    };
    placer.TryIfNeeded([&](Placer& more) { raisedAt(more, x, bounds.bottom(), {}); });
    // Else, where the tile above or the scores stand in the stalk's way, as high on a stalk that runs sideways along
    // the gap above the tile's row first, to where it rises past them.
    placer.TryIfNeeded([&](Placer& more) {
        const double elbowY = bounds.bottom() + stalkWidth / 2;
        for (int step = 1; step <= elbowSteps; ++step) {
            for (const double side : {1.0, -1.0}) {
                const double rise = x + side * step * bounds.width() / 2;
                const QRectF run(std::min(double(x), rise) - stalkWidth / 2, bounds.bottom(),
                                 std::abs(rise - x) + stalkWidth, stalkWidth);
                // Where it rises, no other tile of the row stands under it, which it would seem to point at.
                const QRectF foot(rise - stalkWidth / 2, bounds.top(), stalkWidth, bounds.height());
                if (!placer.IsClear({.body = run, .parts = {foot}})) continue;
                if (raisedAt(more, rise, elbowY, {run})) return;
            }
        }
    });
    const Placer::Placement placement = placer.Best();
    const Placer::Place& place = placement.place;
    placed = place;
    SetShift(float(place.detail));
    SetElbow(float((x - place.anchor.x()) * unitsPerCanvasUnit));
    SetIsBelow(place.kind == "below");
    SetIsBeside(place.kind == "right" || place.kind == "left");
    SetIsLeftward(place.kind == "left");
    // How high the raised bubble stands above the end of its stalk.
    const double lifted = place.kind == "raised" ? place.body.top() - tail - place.anchor.y() : 0;
    SetReach(float(lifted * unitsPerCanvasUnit));
    Scene::SetCanvasPosition(this, QVector2D(place.anchor));
    // The journeys' pictures read the bubble where they show it, popping in or not.
    Placements::Watch("FakeOkeyReminder", [self = QPointer<const FakeOkeyReminderPopover>(this)] {
        return self ? self->PlacedNow() : std::nullopt;
    });
}

std::optional<Placer::Placement> FakeOkeyReminderPopover::PlacedNow() const {
    if (!IsOn() || !rect || !placed || !parentItem() || !IsActiveInScene()) return std::nullopt;
    for (const QQuickItem* item = rect; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0) return std::nullopt;
    }
    // The bubble as drawn now, and its stalk where it runs from the popover's point now.
    const QPointF moved = Scene::CanvasPosition(this).toPointF() - placed->anchor;
    QList<QRectF> parts;
    for (const QRectF& part : placed->parts) parts.append(part.translated(moved));
    Placer placer(Scene::CanvasBounds(parentItem()), screenMargin);
    placer.Try(
        {.body = Scene::CanvasBounds(rect), .parts = parts, .anchor = placed->anchor + moved, .kind = placed->kind});
    KeepInSight(placer);
    return placer.Best();
}

}  // namespace tessel::okey
