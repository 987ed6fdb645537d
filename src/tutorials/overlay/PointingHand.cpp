#include "tutorials/overlay/PointingHand.h"

#include <QLineF>
#include <QMap>
#include <QQuickWindow>
#include <QTransform>
#include <cmath>
#include <optional>
#include <tuple>

#include "platform/scene/Stage.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Toggle.h"
#include "platform/system/Clock.h"
#include "ui/layout/Placer.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::tutorials {
namespace {

constexpr char handAnimStationaryTrigger[] = "Stationary";
constexpr char handAnimAnimateTrigger[] = "Animate";
constexpr float pressedScale = 0.75f;
/// How far inside its target the fingertip stays.
constexpr double edgeInset = 18;
/// How far the glove travels with its tap, beyond where it rests.
constexpr double tapReach = 17;
/// Where the glove rests below the fingertip, in its own units, as PointingHand.qml has it.
constexpr double restingY = -3;
/// How far inside its target's edge the fingertip touches it.
constexpr double edgeTouch = 4;
/// How often a hand that rests looks again at the words around it, which may have changed beneath it: looking costs a
/// walk through every item in the window.
constexpr double wordsLookSeconds = 0.2;

float AngleOf(HandPosition handPosition) {
    static const QMap<HandPosition, float> angles{{HandPosition::TOP, 180},         {HandPosition::LEFT, 270},
                                                  {HandPosition::BOTTOM, 0},        {HandPosition::RIGHT, 90},
                                                  {HandPosition::BOTTOM_RIGHT, 45}, {HandPosition::BOTTOM_LEFT, -45}};
    return angles.value(handPosition, 90);
}

/// The sides to try for the hand, in order: the one asked for, the same from the other side, then from above and
/// the others.
QList<HandPosition> SidesFrom(HandPosition asked) {
    static const QMap<HandPosition, HandPosition> mirrored{{HandPosition::LEFT, HandPosition::RIGHT},
                                                           {HandPosition::RIGHT, HandPosition::LEFT},
                                                           {HandPosition::BOTTOM_LEFT, HandPosition::BOTTOM_RIGHT},
                                                           {HandPosition::BOTTOM_RIGHT, HandPosition::BOTTOM_LEFT}};
    return {asked,
            mirrored.value(asked, asked),
            HandPosition::TOP,
            HandPosition::BOTTOM,
            HandPosition::LEFT,
            HandPosition::RIGHT,
            HandPosition::BOTTOM_LEFT,
            HandPosition::BOTTOM_RIGHT};
}

double Within(double value, double length) {
    const double inset = std::min(edgeInset, length / 2);
    return std::clamp(value, inset, length - inset);
}

/// The canvas point nearest to `point` that lies on the item, which may be turned.
QVector2D NearestPointOn(const QQuickItem* item, QVector2D point) {
    if (item->size().isEmpty()) return point;
    const QPointF local = item->mapFromScene(Stage::Current().CanvasToWindow(point));
    const QPointF inside(Within(local.x(), item->width()), Within(local.y(), item->height()));
    return Stage::Current().WindowToCanvas(item->mapToScene(inside));
}

/// How far apart the fingertip's places along an edge are tried, in the target's units.
constexpr double rimStep = 12;
/// How far back from the edge that faces the glove a fingertip may touch a target that others lie over, as a card that
/// leans in a hand, in window points.
constexpr double facingReach = 16;
/// How far around the fingertip the cards over its target must leave it, in window points.
constexpr double tipReach = 5;
/// Words weigh more than anything else that the glove leaves in sight, those of the choices beside its target more,
/// and its target's own words most; the choices beside it that may not be chosen now weigh less than a word.
constexpr double wordWeight = 1e3;
constexpr double choiceWordWeight = 1e5;
constexpr double greyedChoiceWeight = 1e2;
constexpr double ownWordWeight = 1e7;
/// How many of the ways that hide nothing from each side go with the words.
constexpr int mostWaysBySide = 2;
/// Less of an area than this is nothing: areas summed from many rectangles leave such a hair.
constexpr double hair = 0.5;

double AreaOf(const QRectF& rect) {
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

/// Whether `item` lies in another choice of those that `target` is one of, as another bid beside the one asked.
bool IsInAChoiceBeside(const QQuickItem* item, const QQuickItem* target) {
    const QQuickItem* choices = target->parentItem();
    if (!choices || !qobject_cast<const Toggle*>(target)) return false;
    for (; item && item != choices; item = item->parentItem()) {
        if (item->parentItem() == choices) return item != target && qobject_cast<const Toggle*>(item);
    }
    return false;
}

/// Whether `item` lies in another control of those that stand with `target` in its row or column, as the other moves
/// of a table's panel beside the one asked.
bool IsInAControlBeside(const QQuickItem* item, const QQuickItem* target) {
    const QQuickItem* row = target->parentItem();
    if (!row || !qobject_cast<const Button*>(target)) return false;
    for (; item && item != row; item = item->parentItem()) {
        if (item->parentItem() == row) return item != target && qobject_cast<const Button*>(item);
    }
    return false;
}

/// The places on the item's rim where a fingertip may touch it, in the item's own units: the middles of its edges,
/// then its corners, then the rest of each edge.
QList<QPointF> RimOf(const QQuickItem* item, double inset) {
    const double left = std::min(inset, item->width() / 2), right = item->width() - left;
    const double top = std::min(inset, item->height() / 2), bottom = item->height() - top;
    const double midX = item->width() / 2, midY = item->height() / 2;
    QList<QPointF> rim{{midX, bottom}, {midX, top},     {left, midY}, {right, midY},
                       {left, bottom}, {right, bottom}, {left, top},  {right, top}};
    for (double x = left + rimStep; x < right - rimStep / 2; x += rimStep) rim.append({{x, top}, {x, bottom}});
    for (double y = top + rimStep; y < bottom - rimStep / 2; y += rimStep) rim.append({{left, y}, {right, y}});
    return rim;
}

struct Word {
    QString text;
    QRectF letters;  // in window points
    bool isTargets;
    bool isGivingWay;
    bool isUsable;
    const QQuickItem* item;
    bool isInside(const QQuickItem* holder) const { return holder && holder->isAncestorOf(item); }
};

/// Whether a player may use the item, as far as it and what holds it up to `root` tell: the words of a button that
/// cannot be used are not needed now.
bool IsUsableUpTo(const QQuickItem* item, const QQuickItem* root) {
    for (; item && item != root; item = item->parentItem()) {
        if (const QVariant usable = item->property("usable"); usable.isValid() && !usable.toBool()) return false;
    }
    return true;
}

/// The letters of every text in sight that lie in `reach`, in window points, and whether a player may use what they
/// name now. Only the few texts in reach are asked by name for their words and whether their buttons may be used:
/// asked of each of the window's items, that costs more than the walk itself.
QList<Word> WordsInSight(const QQuickItem* root, const QQuickItem* hand, const QQuickItem* target, const QRectF& reach,
                         const QQuickItem* givingWay) {
    QList<Word> words;
    QList<const QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        const QQuickItem* item = pending.takeLast();
        if (item == hand || !item->isVisible() || item->opacity() <= 0) continue;
        if (item->inherits("QQuickText")) {
            const QRectF letters = item->mapRectToScene(item->boundingRect());
            const QString text = item->property("text").toString().trimmed();
            if (letters.intersects(reach) && !text.isEmpty())
                words.append({text, letters, target->isAncestorOf(item), givingWay && givingWay->isAncestorOf(item),
                              IsUsableUpTo(item, root), item});
        }
        for (const QQuickItem* child : item->childItems()) pending.append(child);
    }
    return words;
}

QRectF CanvasRectOf(const QRectF& inWindow) {
    const Stage& stage = Stage::Current();
    return {stage.WindowToCanvas(inWindow.bottomLeft()).toPointF(),
            stage.WindowToCanvas(inWindow.topRight()).toPointF()};
}

}  // namespace

void PointingHand::OnCreated() {
    // The journeys' pictures read the hand where they show it.
    Placements::Watch("the hand",
                      [hand = QPointer<const PointingHand>(this)] { return hand ? hand->PlacedNow() : std::nullopt; });
}

void PointingHand::PointAt(QQuickItem* target, QVector2D offset, float delaySeconds) {
    Hide();
    chosen.reset();
    taken.reset();
    weighedAreas = {};
    wordsGivingWay = nullptr;
    handLockRect = target;
    handOffset = offset;
    delayedShow = StartCoroutine(ShowAfter(delaySeconds));
}

Routine PointingHand::ShowAfter(float seconds) {
    co_await WaitSeconds(seconds);
    Scene::SetActive(handImg, true);
    handAnimator->SetTrigger(handAnimAnimateTrigger);
}

void PointingHand::OnLateFrame() {
    if (!handSequence) FollowTarget();
}

void PointingHand::FollowTarget() {
    const bool hasTarget = handLockRect && Scene::IsActiveInScene(handLockRect);
    SetAlpha(hasTarget ? 1 : 0);
    if (!hasTarget) return;
    // The way weighed with the words that speak of the target is the way drawn.
    if (taken) {
        const std::optional<Placing> now = PlacingNow();
        const double at = Clock::GameSeconds();
        const bool isWhereTaken = now && taken->placing && IsStill(*taken->placing, *now);
        // Still since a frame before, at another place, as a card that a first touch raised.
        const bool hasComeToRest =
            !isWhereTaken && now && taken->before && at > taken->beforeAt && IsStill(*taken->before, *now);
        taken->before = now;
        taken->beforeAt = at;
        // It keeps to the same point of the target's rim while the target glides under it, as a card of a hand that
        // opens and grows, which the words kept off where it comes to rest; unless that point comes under what it
        // leaves in sight there, as a card of a hand that closes up slips under its neighbour, when it touches the rim
        // by itself until the target rests.
        if (isWhereTaken || hasComeToRest || IsClearAt(taken->rim, taken->turn)) {
            PointAlong(taken->rim, taken->turn);
            if (!hasComeToRest) return;
            // It is weighed with the words once more where it rests now.
            taken->placing = now;
            if (targetMoved) targetMoved();
            return;
        }
    }
    // Else the hand touches the rim of what it points at, from where it leaves every word in sight readable: the
    // button's own and the scores and facts around it, and the corners of the cards.
    if (!TouchRimAsBefore()) TouchRim();
}

void PointingHand::PointAlong(QPointF rim, HandPosition turn) {
    Turn(turn);
    SetPosition(Stage::Current().WindowToCanvas(handLockRect->mapToScene(rim)));
}

bool PointingHand::IsClearAt(QPointF rim, HandPosition turn) const {
    if (!window() || !handLockRect) return false;
    const QPointF tip = handLockRect->mapToScene(rim);
    const QRectF fingertip(tip - QPointF(tipReach, tipReach), QSizeF(2 * tipReach, 2 * tipReach));
    const Placer::Place way{.body = CanvasRectOf(TapBoundsInWindow(tip, turn)),
                            .parts = {CanvasRectOf(fingertip)},
                            .roles = {gloveRole, tipRole}};
    if (!ChoosesItsPlace()) return true;
    const QVector2D half = Stage::Current().CanvasSize() / 2;
    Placer placer(QRectF(-half.x(), -half.y(), 2 * half.x(), 2 * half.y()));
    KeepAround(placer, way.body | way.parts.first(), Placer::Need::Must);
    return placer.IsClear(way);
}

QList<Placer::Place> PointingHand::Cheapest(const QList<Placer::Place>& ways, const QQuickItem* placedWith) const {
    if (ways.isEmpty() || !window()) return {};
    // Each way's glove and fingertip, as the placer weighs them.
    QList<Placer::Place> weighed;
    QRectF reach;
    for (const Placer::Place& way : ways) {
        Placer::Place own = way;
        own.parts = way.parts.mid(0, 1);
        own.roles = way.roles.mid(0, 2);
        reach |= own.body | own.parts.value(0);
        weighed.append(own);
    }
    const QVector2D half = Stage::Current().CanvasSize() / 2;
    const QRectF screen(-half.x(), -half.y(), 2 * half.x(), 2 * half.y());
    Placer placer(screen);
    // A hand that does not choose its own place points where it was told, from the first side that keeps it whole.
    const QList<Kept> kept = ChoosesItsPlace() ? KeptAround(reach, Placer::Need::Must, {}, placedWith) : QList<Kept>();
    for (const Kept& thing : kept) placer.Keep(thing.name, thing.rect, thing.keeping);
    QList<Placer::Place> clear;
    for (qsizetype at = 0; at < ways.size(); ++at) {
        if (placer.IsClear(weighed[at])) clear.append(ways[at]);
    }
    if (!clear.isEmpty()) {
        // The first few of each side: what goes with the hand finds its way past it among those, and each way more
        // is weighed at every place of theirs.
        QMap<int, int> bySide;
        clear.removeIf([&bySide](const Placer::Place& way) { return ++bySide[way.form] > mostWaysBySide; });
        return clear;
    }
    // Where every way hides something, as in a grid of buttons, the one with least of the glove off the screen, then
    // the one that hides the least of what must stay in sight, then of what should; the first of equals. A choice
    // beside the target counts whole once any of its letters are under the glove, as a number half hidden no longer
    // reads: a way that hides one of a chooser's numbers costs less than one that hides a corner of each of two.
    const auto costOf = [&](const Placer::Place& way) {
        std::tuple<double, double, double> cost;
        auto& [outside, must, should] = cost;
        const QList<std::pair<QRectF, QString>> drawn{{way.body, gloveRole}, {way.parts.value(0), tipRole}};
        for (const auto& [rect, role] : drawn) {
            outside += AreaOf(rect) - AreaOf(rect.intersected(screen));
            for (const Kept& thing : kept) {
                if (!thing.keeping.by.isEmpty() && !thing.keeping.by.contains(role)) continue;
                const double covered = AreaOf(rect.intersected(thing.rect));
                const double height = std::min(thing.rect.width(), thing.rect.height());
                const double counted = !thing.isChoice ? covered : covered < hair ? 0 : height * height;
                (thing.keeping.need == Placer::Need::Must ? must : should) += thing.keeping.weight * counted;
            }
        }
        // Rounded as the placer rounds, so that two ways that hide as much are equals.
        for (double* part : {&outside, &must, &should}) *part = *part < hair ? 0 : std::round(*part / hair) * hair;
        return cost;
    };
    qsizetype cheapest = 0;
    auto least = costOf(weighed[0]);
    for (qsizetype at = 1; at < weighed.size(); ++at) {
        if (const auto cost = costOf(weighed[at]); cost < least) {
            least = cost;
            cheapest = at;
        }
    }
    return {ways[cheapest]};
}

void PointingHand::TouchRim() {
    if (!window()) return;
    const QList<Placer::Place> ways = Cheapest(Ways());
    ++wordLooks;
    chosen.reset();
    if (ways.isEmpty()) return;
    // Only the place chosen moves the hand: trying the others on it would draw frames while it rests. Of those that
    // hide nothing, the first that it likes.
    const QPointF rim = ways.first().anchor;
    const HandPosition turn = HandPosition(ways.first().form);
    PointAlong(rim, turn);
    if (const std::optional<Placing> placing = PlacingNow()) chosen = Chosen{*placing, rim, turn, Clock::GameSeconds()};
}

bool PointingHand::ChoosesItsPlace() const {
    return handOffset.isNull() || weighedAreas || (keptInSight && handLockRect && !keptInSight(handLockRect).IsEmpty());
}

QList<Placer::Place> PointingHand::Ways() const {
    QList<Placer::Place> ways;
    const QQuickItem* target = handLockRect;
    if (!window() || !target) return ways;
    const auto offer = [&](const QPointF& tip, HandPosition turn, const char* kind) {
        const QRectF fingertip(tip - QPointF(tipReach, tipReach), QSizeF(2 * tipReach, 2 * tipReach));
        ways.append({.body = CanvasRectOf(TapBoundsInWindow(tip, turn)),
                     .parts = {CanvasRectOf(fingertip)},
                     .anchor = target->mapFromScene(tip),
                     .form = int(turn),
                     .kind = kind,
                     .roles = {gloveRole, tipRole}});
    };
    // A step that names what the glove leaves in sight, or a hand that does not choose its own place, has the finger
    // where its offset puts it first, from the side asked first, and then on the rim nearest to there.
    const bool choosesItsPlace = ChoosesItsPlace();
    const std::optional<QPointF> home = weighedAreas || !choosesItsPlace
                                            ? std::optional(Stage::Current().CanvasToWindow(
                                                  NearestPointOn(target, Scene::CanvasPosition(target) + handOffset)))
                                            : std::nullopt;
    QList<HandPosition> turns;
    for (const HandPosition turn : SidesFrom(side)) {
        if (!turns.contains(turn)) turns.append(turn);
    }
    QList<std::pair<QPointF, HandPosition>> rim;
    for (const HandPosition turn : turns) {
        if (home) offer(*home, turn, "home");
        if (!choosesItsPlace) continue;
        for (const QPointF& point : RimFacing(target, turn)) rim.append({target->mapToScene(point), turn});
    }
    if (home) {
        std::ranges::stable_sort(rim, {}, [&](const auto& place) { return QLineF(place.first, *home).length(); });
    }
    for (const auto& [tip, turn] : rim) offer(tip, turn, "rim");
    if (!weighedAreas) return ways;
    // A step that names what the glove leaves in sight rests the fingertip inside its target as well, its glove over
    // the target itself: where every side of it touches a neighbour, as a door of a row that stands shoulder to
    // shoulder with the next, that is where the glove hides no neighbour.
    QList<std::pair<QPointF, HandPosition>> inside;
    const double left = std::min(edgeTouch, target->width() / 2), top = std::min(edgeTouch, target->height() / 2);
    for (const HandPosition turn : turns) {
        for (double x = left; x <= target->width() - left; x += rimStep) {
            for (double y = top; y <= target->height() - top; y += rimStep)
                inside.append({target->mapToScene(QPointF(x, y)), turn});
        }
    }
    std::ranges::stable_sort(inside, {}, [&](const auto& place) { return QLineF(place.first, *home).length(); });
    for (const auto& [tip, turn] : inside) offer(tip, turn, "inside");
    return ways;
}

std::optional<qsizetype> PointingHand::WayIn(const Placer::Place& place, const QList<Placer::Place>& ways) {
    for (qsizetype way = 0; way < ways.size(); ++way) {
        const qsizetype at = place.parts.indexOf(ways[way].body);
        if (at >= 0 && place.parts.mid(at + 1, ways[way].parts.size()) == ways[way].parts) return way;
    }
    return std::nullopt;
}

void PointingHand::Take(const Placer::Place& way) {
    taken = Taken{way.anchor, HandPosition(way.form), PlacingNow(), PlacingNow(), Clock::GameSeconds()};
    chosen.reset();
}

void PointingHand::KeepAround(Placer& placer, const QRectF& reach, Placer::Need othersWords, const QString& named,
                              const QQuickItem* placedWith) const {
    for (const Kept& thing : KeptAround(reach, othersWords, named, placedWith))
        placer.Keep(thing.name, thing.rect, thing.keeping);
}

QList<PointingHand::Kept> PointingHand::KeptAround(const QRectF& reach, Placer::Need othersWords, const QString& named,
                                                   const QQuickItem* placedWith) const {
    QList<Kept> kept;
    const QQuickItem* target = handLockRect;
    if (!target || !window()) return kept;
    const auto keep = [&kept, &named](const QString& name, const QRectF& rect, const Placer::Keeping& keeping,
                                      bool isChoice = false) {
        kept.append({named + name, rect, keeping, isChoice});
    };
    // A popup in front dims the screen behind it: the words there are not read now, but the overlay's own are.
    const BaseOfMenu* front = MenuManager::GetMenu(MenuManager::CurrentMenu());
    const QQuickItem* popup =
        front && front->property("isPopup").toBool() && front->isAncestorOf(target) ? front : nullptr;
    const Stage& stage = Stage::Current();
    const QRectF inWindow =
        QRectF(stage.CanvasToWindow(QVector2D(reach.topLeft())), stage.CanvasToWindow(QVector2D(reach.bottomRight())))
            .normalized();
    for (const Word& word : WordsInSight(window()->contentItem(), this, target, inWindow, wordsGivingWay)) {
        if (word.isGivingWay || word.isInside(placedWith) ||
            (popup && !word.isInside(popup) && !word.isInside(parentItem())))
            continue;
        const QRectF letters = CanvasRectOf(word.letters);
        if (word.isTargets) {
            keep(QString("its own words \"%1\"").arg(word.text), letters,
                 {.gap = 0, .by = {gloveRole}, .weight = ownWordWeight});
        } else if (IsInAChoiceBeside(word.item, target)) {
            // A player reads the choice asked against the others beside it. Those that may not be chosen now still tell
            // where it stands: the glove leaves them in sight where it can, but the words that are read come first.
            const bool isUsable = word.isUsable;
            keep(QString("a choice beside it \"%1\"").arg(word.text), letters,
                 {.need = isUsable ? Placer::Need::Must : othersWords,
                  .gap = 0,
                  .by = {gloveRole},
                  .weight = isUsable ? choiceWordWeight : greyedChoiceWeight},
                 true);
        } else if (word.isUsable) {
            // Of any other button, only while it may be used: its words are not needed now.
            keep(QString("\"%1\"").arg(word.text), letters,
                 {.need = othersWords, .gap = 0, .by = {gloveRole}, .weight = wordWeight});
        } else if (IsInAControlBeside(word.item, target)) {
            // But those of the controls beside it that may not be used now, as the other moves of a panel, still tell
            // a player which one the finger is on, as a choice that may not be chosen does.
            keep(QString("a control beside it \"%1\"").arg(word.text), letters,
                 {.need = Placer::Need::Should, .gap = 0, .by = {gloveRole}, .weight = greyedChoiceWeight}, true);
        }
    }
    // The controls that stand shoulder to shoulder with it in a row, as the doors of a dock: the glove leaves them in
    // sight where it can, so that a player sees which of them the finger is on.
    if (const QQuickItem* row = target->parentItem(); row && qobject_cast<const Button*>(target)) {
        const QRectF touching = Scene::CanvasBounds(target).adjusted(-1, -1, 1, 1);
        for (const QQuickItem* beside : row->childItems()) {
            if (beside == target || !qobject_cast<const Button*>(beside) || !Scene::IsActiveInScene(beside)) continue;
            if (const QRectF bounds = Scene::CanvasBounds(beside); bounds.intersects(touching))
                keep("a control beside it", bounds, {.need = Placer::Need::Should, .gap = 0, .by = {gloveRole}});
        }
    }
    if (weighedAreas) {
        // The finger must touch its target, whatever lies over it.
        const QRectF own = Scene::CanvasBounds(target);
        for (const Area& area : weighedAreas()) {
            if (area.rect.intersects(own)) continue;
            // What the step needs a player to see weighs as much as a word.
            const double weight = area.weight * (area.need == Placer::Need::Must ? wordWeight : 1);
            keep(area.name, area.rect, {.need = area.need, .gap = 0, .by = {gloveRole}, .weight = weight});
        }
    }
    if (!keptInSight) return kept;
    const Keeps keeps = keptInSight(target);
    for (const QRectF& thing : keeps.byGlove) keep("in sight", thing, {.gap = 0, .by = {gloveRole}});
    for (const QRectF& thing : keeps.byTip)
        keep("over its target", thing, {.gap = 0, .by = {tipRole}, .weight = wordWeight});
    return kept;
}

void PointingHand::WeighAmong(Areas areas, const QQuickItem* givingWay) {
    weighedAreas = std::move(areas);
    wordsGivingWay = givingWay;
    chosen.reset();
    taken.reset();
}

std::optional<Placer::Placement> PointingHand::PlacedNow() const {
    if (!window() || !handLockRect || !Scene::IsActiveInScene(handLockRect) || !IsDrawnNow()) return std::nullopt;
    // Where the picture shows it: the glove as its tap has it now, and the fingertip.
    const QRectF glove = Scene::CanvasBounds(handImg);
    const QRectF fingertip =
        CanvasRectOf(QRectF(mapToScene(QPointF()) - QPointF(tipReach, tipReach), QSizeF(2 * tipReach, 2 * tipReach)));
    const QVector2D half = Stage::Current().CanvasSize() / 2;
    Placer placer(QRectF(-half.x(), -half.y(), 2 * half.x(), 2 * half.y()));
    placer.Try({.body = glove, .parts = {fingertip}, .kind = "drawn", .roles = {gloveRole, tipRole}});
    // Where every place hides some words, as in a grid of buttons, it may rest on those of others.
    KeepAround(placer, glove | fingertip, Placer::Need::Should);
    return placer.Best();
}

QList<QPointF> PointingHand::RimFacing(const QQuickItem* target, HandPosition turn) const {
    // The glove lies away from the fingertip, so the fingertip touches the edge or the corner that faces it.
    const QPointF towardsGlove =
        QTransform().rotate(TurnFrom(turn)).map(mapToScene(QPointF(0, 1)) - mapToScene(QPointF()));
    const QPointF centre(target->width() / 2, target->height() / 2);
    const auto along = [&](const QPointF& rim) {
        const QPointF away = target->mapToScene(rim) - target->mapToScene(centre);
        return QPointF::dotProduct(away, towardsGlove);
    };
    // Where the fingertip keeps off what lies over its target, it touches the target well inside its edge.
    const bool isUnderOthers = keptInSight && !keptInSight(target).byTip.isEmpty();
    const QList<QPointF> rim = RimOf(target, isUnderOthers ? edgeInset : edgeTouch);
    double facing = 0;
    for (const QPointF& point : rim) facing = std::max(facing, along(point));
    QList<QPointF> facingRim;
    for (const QPointF& point : rim) {
        if (along(point) >= facing - (isUnderOthers ? facingReach : 1)) facingRim.append(point);
    }
    return facingRim;
}

QRectF PointingHand::GloveFrom(const QQuickItem* target, HandPosition turn) const {
    const QList<QPointF> rim = target && !target->size().isEmpty() ? RimFacing(target, turn) : QList<QPointF>();
    return rim.isEmpty() ? QRectF() : CanvasRectOf(TapBoundsInWindow(target->mapToScene(rim.first()), turn));
}

std::optional<PointingHand::Placing> PointingHand::PlacingNow() const {
    const QQuickItem* holder = handLockRect ? handLockRect->parentItem() : nullptr;
    if (!holder || !window()) return std::nullopt;
    const QPointF middle(handLockRect->width() / 2, handLockRect->height() / 2);
    return Placing{handLockRect->mapToScene(middle),
                   holder->itemTransform(nullptr, nullptr),
                   handLockRect->size(),
                   handLockRect->rotation(),
                   window()->size(),
                   side};
}

bool PointingHand::IsStill(const Placing& then, const Placing& now) {
    // A target that scales about its middle keeps it in place, up to the rounding of its scale.
    constexpr double still = 1e-3;
    if (QLineF(then.middle, now.middle).length() > still) return false;
    Placing moved = then;
    moved.middle = now.middle;
    return moved == now;
}

bool PointingHand::TouchRimAsBefore() {
    if (!chosen) return false;
    const double now = Clock::GameSeconds();
    // A test that starts its own clock sends it back.
    const bool isDue = now - chosen->at >= wordsLookSeconds || now < chosen->at;
    const std::optional<Placing> placing = PlacingNow();
    if (isDue || !placing || !IsStill(chosen->placing, *placing)) return false;
    PointAlong(chosen->rim, chosen->turn);
    return true;
}

double PointingHand::TurnFrom(HandPosition turn) const {
    // Qt turns clockwise, the scene counter-clockwise.
    return -AngleOf(turn) - rotation();
}

QRectF PointingHand::TapBoundsInWindow(QPointF tip, HandPosition turn) const {
    const QRectF rest(handImg->x(), restingY, handImg->width(), handImg->height());
    const QRectF local = rest.united(rest.translated(0, tapReach));
    const QPointF fingertip = mapToScene(QPointF());
    QTransform placed;
    placed.translate(tip.x(), tip.y());
    placed.rotate(TurnFrom(turn));
    placed.translate(-fingertip.x(), -fingertip.y());
    QPolygonF corners;
    for (const QPointF& corner : {local.topLeft(), local.topRight(), local.bottomRight(), local.bottomLeft()})
        corners.append(mapToScene(corner));
    return placed.map(corners).boundingRect();
}

QRectF PointingHand::TapBounds() const {
    const QRectF rest(handImg->x(), restingY, handImg->width(), handImg->height());
    return CanvasRectOf(mapRectToScene(rest.united(rest.translated(0, tapReach))));
}

bool PointingHand::IsDrawnNow() const {
    return Scene::IsActiveInScene(handImg) && opacity() > 0;
}

bool PointingHand::FollowForReading() {
    if (!handLockRect || !Scene::IsActiveInScene(handLockRect)) return false;
    if (AsDrawn::IsHeld()) return IsDrawnNow();
    // Where the next frame puts it.
    FollowTarget();
    return true;
}

QRectF PointingHand::DrawnBounds() {
    if (!FollowForReading()) return {};
    return TapBounds();
}

QRectF PointingHand::GloveBounds() {
    if (!FollowForReading()) return {};
    return Scene::CanvasBounds(handImg).adjusted(-tapReach, -tapReach, tapReach, tapReach);
}

QList<QRectF> PointingHand::WayBounds() const {
    QList<QRectF> way;
    if (travelPoints.size() < 2 || !Scene::IsActiveInScene(handImg)) return way;
    // The glove about the fingertip as it rests; it only shrinks while it drags, about the fingertip.
    const QPointF tip = Scene::CanvasPosition(this).toPointF();
    const double shrunk = std::max(0.01, double(scale()));
    const QRectF drawn = Scene::CanvasBounds(handImg).translated(-tip);
    const QRectF glove(drawn.topLeft() / shrunk, drawn.size() / shrunk);
    const QPointF origin = tip - Position().toPointF();
    // Near enough apart that the gloves along the drag leave no gap between them.
    const double step = std::max(1.0, std::min(glove.width(), glove.height()) / 2);
    for (qsizetype at = 1; at < travelPoints.size(); ++at) {
        const QPointF from = origin + travelPoints[at - 1].toPointF();
        const QPointF to = origin + travelPoints[at].toPointF();
        const int steps = std::max(1, int(std::ceil(QLineF(from, to).length() / step)));
        for (int i = at == 1 ? 0 : 1; i <= steps; ++i) way.append(glove.translated(from + (to - from) * i / steps));
    }
    return way;
}

Tween PointingHand::Travel(QList<QVector2D> points, float idleDuration, float movingTime, bool presses,
                           Callback stepAction) {
    Hide();
    if (points.isEmpty()) return {};
    travelPoints = points;
    const QVector2D start = points.takeFirst();
    Scene::SetActive(handImg, true);
    SetAlpha(1);
    SetPosition(start);

    handSequence = Tweens::Sequence(this).AppendInterval(idleDuration);
    if (presses) handSequence.Append(Tweens::Scale(this, pressedScale, movingTime));
    for (const QVector2D point : points) {
        handSequence.Append(Tweens::Move(this, point, movingTime));
        if (stepAction) handSequence.AppendCallback(stepAction);
        if (presses) handSequence.Append(Tweens::Scale(this, 1.0f, movingTime));
        handSequence.AppendInterval(idleDuration);
    }
    return handSequence.AppendCallback([this, start] { SetPosition(start); }).SetLoops(Tween::forever);
}

void PointingHand::SetDirection(HandPosition handPosition) {
    side = handPosition;
    Turn(handPosition);
}

void PointingHand::Turn(HandPosition handPosition) {
    SetRotation({0, 0, AngleOf(handPosition)});
}

void PointingHand::Hide() {
    delayedShow.Stop();
    handSequence.Kill();
    travelPoints.clear();
    handLockRect = nullptr;
    handAnimator->SetTrigger(handAnimStationaryTrigger);
    Scene::SetActive(handImg, false);
    SetScale(1);
}

}  // namespace tessel::tutorials
