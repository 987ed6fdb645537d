#include "games/okey/popovers/FakeOkeyReminderPopover.h"

#include "platform/scene/Scene.h"
#include "platform/system/Preferences.h"

#include <algorithm>
#include <array>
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
    struct Place {
        bool isBelow = false;
        bool isBeside = false;
        bool isLeftward = false;
        QPointF tail;
        QRectF bubble;
        double reach = 0;
    };
    const std::array<Place, 4> places{{
        {.isBelow = true, .tail = {x, bounds.top()}, .bubble = {left, bounds.top() - tail - height, width, height}},
        {.tail = {x, bounds.bottom()}, .bubble = {left, bounds.bottom() + tail, width, height}},
        {.isBeside = true,
         .tail = {bounds.right(), besideTop - besideTail},
         .bubble = {bounds.right() + tail, besideTop - height, width, height}},
        // At the right end of a row, where the rack's end or the screen's leaves no room to the right.
        {.isBeside = true,
         .isLeftward = true,
         .tail = {bounds.left(), besideTop - besideTail},
         .bubble = {bounds.left() - tail - width, besideTop - height, width, height}},
    }};

    // What it leaves in sight: the wells, which the tile is about to be discarded into, the rack's buttons and scores,
    // the other tiles and the seats.
    const auto isUnder = [&](const QRectF& bubble) {
        return [bubble](const QQuickItem* item) {
            return item && item->isVisible() && item->opacity() > 0 && Scene::CanvasBounds(item).intersects(bubble);
        };
    };
    const auto hidesWhatTheTableTells = [&](const QRectF& bubble) {
        if (std::ranges::any_of(keptClear, isUnder(bubble))) return true;
        return table && std::ranges::any_of(table->allPlayers, isUnder(bubble));
    };
    const auto hidesTiles = [&](const QRectF& bubble) {
        if (!table || !table->cardsDefaultParent) return false;
        return std::ranges::any_of(table->cardsDefaultParent->childItems(),
                                   [&](const QQuickItem* other) { return other != tile && isUnder(bubble)(other); });
    };
    // Under the tile where that hides nothing, else above it, else beside it on the right, else on the left, else
    // higher above it, over the rack's rows and scores, on a stalk. Where each of them would hide something, the first
    // of the four beside the tile that hides only tiles, and not the wells, the buttons, the scores or the seats; else
    // the first that lies on the screen.
    const QRectF inside = screen.adjusted(screenMargin, screenMargin, -screenMargin, -screenMargin);
    const auto fits = [&](const Place& place) { return inside.contains(place.bubble); };
    const auto hidesNothing = [&](const Place& place) {
        return fits(place) && !hidesWhatTheTableTells(place.bubble) && !hidesTiles(place.bubble);
    };
    std::optional<Place> chosen;
    if (const auto found = std::ranges::find_if(places, hidesNothing); found != places.end()) chosen = *found;
    for (double reach = reachStep / unitsPerCanvasUnit; !chosen; reach += reachStep / unitsPerCanvasUnit) {
        Place raised = places[1];
        raised.bubble.translate(0, reach);
        raised.reach = reach;
        if (!fits(raised)) break;
        // Raised, the tail stands at the bubble, and it must clear the scores too, as must the stalk that joins it
        // to the tile: the scores' strip is see-through.
        Place withTail = raised;
        withTail.bubble.adjust(0, -tail, 0, 0);
        const QRectF stalk(x - stalkWidth / 2, bounds.bottom(), stalkWidth, withTail.bubble.top() - bounds.bottom());
        if (hidesNothing(withTail) && !hidesWhatTheTableTells(stalk)) chosen = raised;
    }
    if (!chosen) {
        const auto found = std::ranges::find_if(
            places, [&](const Place& place) { return fits(place) && !hidesWhatTheTableTells(place.bubble); });
        if (found != places.end()) chosen = *found;
    }
    if (!chosen) {
        const auto found = std::ranges::find_if(places, fits);
        if (found != places.end()) chosen = *found;
    }
    const Place& place = chosen ? *chosen : places[1];
    SetIsBelow(place.isBelow);
    SetIsBeside(place.isBeside);
    SetIsLeftward(place.isLeftward);
    SetReach(float(place.reach * unitsPerCanvasUnit));
    Scene::SetCanvasPosition(this, QVector2D(place.tail));
}

}  // namespace tessel::okey
