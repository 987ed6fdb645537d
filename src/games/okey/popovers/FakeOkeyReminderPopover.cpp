#include "games/okey/popovers/FakeOkeyReminderPopover.h"

#include "app/GameManager.h"
#include "platform/scene/Scene.h"
#include "platform/system/Preferences.h"
#include "table/screen/GameHUD.h"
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
/// What the table screen's top panel shows above the table, and so above the bubble, which it would hide: the table's
/// stakes and its target, the scores, the cups, the menu's and the top buttons, and the round's banner.
const QStringList topPanelNames = {"TableInfo", "ScoreStrip", "TeamCups", "SideMenu", "TopButtons", "RoundBanner"};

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
    // and the seats; and where it can, the other tiles. A raised bubble keeps a gap to all of it, and its stalk, which
    // runs behind the tiles, passes none of it.
    const double gap = raisedGap / std::max(1e-6, parentItem()->width() / Scene::CanvasBounds(parentItem()).width());
    const auto keep = [&placer, gap](const QQuickItem* item, Placer::Need need) {
        if (!item || !item->isVisible() || item->opacity() <= 0) return;
        const QRectF bounds = Scene::CanvasBounds(item);
        placer.Keep(item->objectName(), bounds, need);
        placer.Keep(item->objectName(), bounds, {.gap = gap, .by = {"raised"}});
        placer.Keep(item->objectName(), bounds, {.gap = 0.0, .by = {"stalk"}});
    };
    for (const QQuickItem* item : keptClear) keep(item, Placer::Need::Must);
    // The table screen's top panel, drawn above the table: the bubble's words never lie under it.
    if (QQuickItem* hud = GameManager::GameHud()) {
        for (const QQuickItem* item : Scene::Subtree(hud)) {
            if (topPanelNames.contains(item->objectName())) keep(item, Placer::Need::Must);
        }
    }
    if (table) {
        // The seats, with the plates under their photos that name them.
        for (QQuickItem* seat : table->allPlayers) {
            keep(seat, Placer::Need::Must);
            keep(Scene::FindByName(seat, "NamePlate"), Placer::Need::Must);
        }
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
    const double x = bounds.center().x();
    const float reach = std::max(0.f, float(parentItem()->width() - rect->width()) / 2 - sideMargin);
    SetShift(std::clamp(float(x), -reach, reach) - float(x));
    // Canvas y runs upwards: a bound's top() is its lower edge. The bubble at its full size, even while it pops in.
    const QRectF screen = Scene::CanvasBounds(parentItem());
    const double unitsPerCanvasUnit = parentItem()->width() / std::max(1.0, screen.width());
    const Frame frame{.tile = bounds,
                      .size = QSizeF(rect->width(), rect->height()) / unitsPerCanvasUnit,
                      .tail = tailLength / unitsPerCanvasUnit,
                      .inset = tailInset / unitsPerCanvasUnit,
                      .stalkWidth = stalkThickness / unitsPerCanvasUnit,
                      .unitsPerCanvasUnit = unitsPerCanvasUnit};
    Placer placer(screen, screenMargin);
    KeepInSight(placer);

    // Its home hangs under the tile, and it moves across as far as its tail still reaches the tile, within the
    // edges that the chat button and the seats keep; else beside the tile, above it or on either side.
    const double middle = x + shift / unitsPerCanvasUnit;
    const double halfReach = frame.size.width() / 2 - frame.inset;
    const double leastMiddle = std::min(middle, std::max(x - halfReach, double(-reach)));
    const double mostMiddle = std::max(middle, std::min(x + halfReach, double(reach)));
    Placer::Floater reminder{
        .forms = {{.stances = {{.body = QRectF(QPointF(middle - frame.size.width() / 2,
                                                       bounds.top() - frame.tail - frame.size.height()),
                                               frame.size),
                                .kind = "below"}},
                   .leeway = Placer::Floater::Form::Leeway::Across(leastMiddle - middle, mostMiddle - middle),
                   .isOnGrid = false}},
        .targets = {bounds},
        .besideGap = frame.tail,
        .gridStep = 2 * reachStep / unitsPerCanvasUnit,
        .mostNudges = 0};
    // Else higher above it, over the rack's rows and scores, on a stalk that rises from the tile's top; else on one
    // that runs along the gap above the tile's row first, to where it rises past the tile above or the scores, as
    // long as its run passes no other tile and none stands where it rises, which it would seem to point at.
    OfferRaised(reminder, frame, x, bounds.bottom(), std::nullopt, reach);
    const double elbowY = bounds.bottom() + frame.stalkWidth / 2;
    for (int step = 1; step <= elbowSteps; ++step) {
        for (const double side : {1.0, -1.0}) {
            const double rise = x + side * step * bounds.width() / 2;
            const QRectF run(std::min(x, rise) - frame.stalkWidth / 2, bounds.bottom(),
                             std::abs(rise - x) + frame.stalkWidth, frame.stalkWidth);
            const QRectF foot(rise - frame.stalkWidth / 2, bounds.top(), frame.stalkWidth, bounds.height());
            if (placer.IsClear({.body = run, .parts = {foot}})) OfferRaised(reminder, frame, rise, elbowY, run, reach);
        }
    }
    placer.Offer(reminder);
    // Every frame while it shows, but weighed only when the tile or what it leaves in sight has moved.
    DrawAt(placer.Best(lastLook).place, frame);
    // The journeys' pictures read the bubble where they show it, popping in or not.
    Placements::Watch("FakeOkeyReminder", [self = QPointer<const FakeOkeyReminderPopover>(this)] {
        return self ? self->PlacedNow() : std::nullopt;
    });
}

void FakeOkeyReminderPopover::OfferRaised(Placer::Floater& reminder, const Frame& frame, double rise, double tailY,
                                          std::optional<QRectF> run, float reach) const {
    // At home it stands just above where the stalk starts, as near the middle as the edges' keeping lets it, and it
    // rises and moves across as far as its tail still reaches the stalk. The stalk stays where it rises and reaches up
    // to the bubble's tail, wherever that goes.
    const QSizeF size = frame.size;
    const double centred = rise + (std::clamp(rise, double(-reach), double(reach)) - rise) / frame.unitsPerCanvasUnit;
    const double lowest = rise + frame.inset - size.width();
    const double highest = std::max(lowest, rise - frame.inset);
    const double home = std::clamp(centred - size.width() / 2, lowest, highest);
    const double stalkLeft = rise - frame.stalkWidth / 2;
    const double stalkWidth = frame.stalkWidth;
    Placer::Place stance{.body = QRectF(QPointF(home, tailY + frame.tail), size),
                         .form = int(reminder.forms.size()),
                         .kind = "raised",
                         .roles = {"raised"}};
    if (run) {
        stance.parts.append(*run);
        stance.roles.append("stalk");
    }
    // Its tail, from the stalk's end up to the bubble, keeps the bubble's gap too.
    stance.parts.append(QRectF(home, tailY, size.width(), frame.tail));
    stance.roles.append("raised");
    stance.parts.append(QRectF(stalkLeft, tailY, stalkWidth, 0));
    stance.roles.append("stalk");
    reminder.forms.append({.stances = {stance},
                           .fitted = {stance.parts.size() - 1},
                           .fit =
                               [stalkLeft, tailY, stalkWidth](const QRectF& moved) {
                                   return QRectF(stalkLeft, tailY, stalkWidth, std::max(0.0, moved.top() - tailY));
                               },
                           .leeway = {.leastAcross = lowest - home, .mostAcross = highest - home, .leastUpOrDown = 0},
                           .isBesideTargets = false});
}

void FakeOkeyReminderPopover::DrawAt(const Placer::Place& place, const Frame& frame) {
    // Where its tail points: under or over the tile, at the tile's side, or at the end of its stalk.
    const QRectF& tileAt = frame.tile;
    const QRectF& body = place.body;
    const double x = tileAt.center().x();
    const bool isRaised = place.form > 0;
    const bool isRight = !isRaised && body.left() >= tileAt.right() - 0.5;
    const bool isLeft = !isRaised && body.right() <= tileAt.left() + 0.5;
    const bool isAbove = !isRaised && !isRight && !isLeft && body.top() >= tileAt.bottom() - 0.5;
    const QRectF stalk = isRaised ? place.parts.last() : QRectF();
    const double besideTail = std::min(frame.size.height() / 2, besideTailDrop / frame.unitsPerCanvasUnit);
    const QPointF point = isRaised  ? QPointF(stalk.center().x(), stalk.top())
                          : isRight ? QPointF(tileAt.right(), body.bottom() - besideTail)
                          : isLeft  ? QPointF(tileAt.left(), body.bottom() - besideTail)
                          : isAbove ? QPointF(x, tileAt.bottom())
                                    : QPointF(x, tileAt.top());
    SetIsBelow(!isRaised && !isRight && !isLeft && !isAbove);
    SetIsBeside(isRight || isLeft);
    SetIsLeftward(isLeft);
    SetShift(isRight || isLeft ? 0.f : float((body.center().x() - point.x()) * frame.unitsPerCanvasUnit));
    SetElbow(float((x - point.x()) * frame.unitsPerCanvasUnit));
    // How high the raised bubble stands above the end of its stalk.
    SetReach(float((isRaised ? body.top() - frame.tail - point.y() : 0) * frame.unitsPerCanvasUnit));
    Scene::SetCanvasPosition(this, QVector2D(point));
    // As drawn: the bubble and its stalk.
    placed = Placer::Place{.body = body, .anchor = point, .form = place.form, .kind = place.kind};
    for (qsizetype at = 0; at < place.parts.size(); ++at) {
        if (place.roles.value(at + 1) == "stalk") placed->parts.append(place.parts[at]);
    }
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
