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
        // In this item's units, as `shift`.
        double shift = 0;
    };
    const std::array<Place, 4> places{{
        {.isBelow = true,
         .tail = {x, bounds.top()},
         .bubble = {left, bounds.top() - tail - height, width, height},
         .shift = shift},
        {.tail = {x, bounds.bottom()}, .bubble = {left, bounds.bottom() + tail, width, height}, .shift = shift},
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
    // the other tiles and the seats. Gathered once, since the bubble tries many places.
    QList<QRectF> tells;
    QList<QRectF> otherTiles;
    const auto gather = [](QList<QRectF>& list, const QQuickItem* item) {
        if (item && item->isVisible() && item->opacity() > 0) list.append(Scene::CanvasBounds(item));
    };
    for (const QQuickItem* item : keptClear) gather(tells, item);
    if (table) {
        for (const QQuickItem* seat : table->allPlayers) gather(tells, seat);
        if (table->cardsDefaultParent) {
            for (const QQuickItem* other : table->cardsDefaultParent->childItems()) {
                if (other != tile) gather(otherTiles, other);
            }
        }
    }
    const auto isUnder = [](const QList<QRectF>& items, const QRectF& bubble) {
        return std::ranges::any_of(items, [&](const QRectF& item) { return item.intersects(bubble); });
    };
    const auto hidesWhatTheTableTells = [&](const QRectF& bubble) { return isUnder(tells, bubble); };
    const auto hidesTiles = [&](const QRectF& bubble) { return isUnder(otherTiles, bubble); };
    // Under the tile where that hides nothing, else above it, else beside it on the right, else on the left, else
    // higher above it, over the rack's rows and scores, on a stalk; else, where the tile above or the scores stand in
    // the stalk's way, as high on a stalk that runs sideways along the gap above the tile's row first, to where it
    // rises past them. Where each of them would hide something, the first of the four beside the tile that hides only
    // tiles, and not the wells, the buttons, the scores or the seats; else the first that lies on the screen.
    const QRectF inside = screen.adjusted(screenMargin, screenMargin, -screenMargin, -screenMargin);
    const auto fits = [&](const Place& place) { return inside.contains(place.bubble); };
    const auto hidesNothing = [&](const Place& place) {
        return fits(place) && !hidesWhatTheTableTells(place.bubble) && !hidesTiles(place.bubble);
    };
    std::optional<Place> chosen;
    if (const auto found = std::ranges::find_if(places, hidesNothing); found != places.end()) chosen = *found;
    // Raised on a stalk that rises at `rise` from `tailY`, the bubble as near its middle there as the screen and what
    // it would hide let it, the stalk's end under it. The stalk runs behind the tiles, so it must pass none but the
    // fake okey, and clear the scores too, since their strip is see-through.
    QList<QRectF> obstacles = tells + otherTiles;
    const double inset = tailInset / unitsPerCanvasUnit;
    const double gap = raisedGap / unitsPerCanvasUnit;
    const auto raisedAt = [&](double rise, double tailY) -> std::optional<Place> {
        // As high as the stalk rises before it runs into something.
        double ceiling = inside.bottom();
        for (const QRectF& item : std::as_const(obstacles)) {
            if (item.right() <= rise - stalkWidth / 2 || item.left() >= rise + stalkWidth / 2) continue;
            if (item.bottom() > tailY) ceiling = std::min(ceiling, std::max(tailY, item.top()));
        }
        const double centred = rise + (std::clamp(rise, double(-reach), double(reach)) - rise) / unitsPerCanvasUnit;
        const double lowest = std::max(inside.left(), rise + inset - width);
        const double highest = std::min(inside.right() - width, rise - inset);
        for (double lift = reachStep / unitsPerCanvasUnit; tailY + lift <= ceiling;
             lift += reachStep / unitsPerCanvasUnit) {
            // The bubble with its tail, from the stalk's end up.
            const double bottom = tailY + lift;
            const double top = bottom + tail + height;
            if (top > inside.bottom()) return std::nullopt;
            // Where along the band its left edge may stand, nearest to where it would stand centred.
            std::vector<std::pair<double, double>> barred;
            for (const QRectF& item : std::as_const(obstacles)) {
                const QRectF near = item.adjusted(-gap, -gap, gap, gap);
                if (near.bottom() > bottom && near.top() < top) barred.emplace_back(near.left() - width, near.right());
            }
            std::vector<double> starts{std::clamp(centred - width / 2, lowest, highest)};
            for (const auto& [from, to] : barred) starts.insert(starts.end(), {from, to});
            std::optional<double> bubbleLeft;
            for (const double start : starts) {
                if (start < lowest - 1e-6 || start > highest + 1e-6) continue;
                const bool isFree = std::ranges::none_of(
                    barred, [&](const auto& bar) { return start > bar.first + 1e-6 && start < bar.second - 1e-6; });
                const double off = std::abs(start - (centred - width / 2));
                if (isFree && (!bubbleLeft || off < std::abs(*bubbleLeft - (centred - width / 2)))) bubbleLeft = start;
            }
            if (!bubbleLeft) continue;
            return Place{.tail = {rise, tailY},
                         .bubble = {*bubbleLeft, bottom + tail, width, height},
                         .reach = lift,
                         .shift = (*bubbleLeft + width / 2 - rise) * unitsPerCanvasUnit};
        }
        return std::nullopt;
    };
    if (!chosen) chosen = raisedAt(x, bounds.bottom());
    // Sideways, the stalk runs along the gap above the tile's row, its lower edge on the tile's top.
    const double elbowY = bounds.bottom() + stalkWidth / 2;
    for (int step = 1; step <= elbowSteps && !chosen; ++step) {
        for (const double side : {1.0, -1.0}) {
            const double rise = x + side * step * bounds.width() / 2;
            const QRectF run(std::min(double(x), rise) - stalkWidth / 2, bounds.bottom(),
                             std::abs(rise - x) + stalkWidth, stalkWidth);
            // Where it rises, no other tile of the row stands under it, which it would seem to point at.
            const QRectF foot(rise - stalkWidth / 2, bounds.top(), stalkWidth, bounds.height());
            if (hidesWhatTheTableTells(run) || hidesTiles(run) || hidesTiles(foot)) continue;
            chosen = raisedAt(rise, elbowY);
            if (chosen) break;
        }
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
    SetShift(float(place.shift));
    SetElbow(float((x - place.tail.x()) * unitsPerCanvasUnit));
    SetIsBelow(place.isBelow);
    SetIsBeside(place.isBeside);
    SetIsLeftward(place.isLeftward);
    SetReach(float(place.reach * unitsPerCanvasUnit));
    Scene::SetCanvasPosition(this, QVector2D(place.tail));
}

}  // namespace tessel::okey
