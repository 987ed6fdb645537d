#pragma once

#include <functional>
#include <optional>

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/animation/Tween.h"
#include "tutorials/overlay/Dialogue.h"
#include "ui/layout/Placer.h"

namespace tessel::tutorials {

/// The hand that shows where to tap or how to drag. The node's place is the fingertip's, in canvas units.
class PointingHand : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, handImg);
    /// Has the triggers "Stationary" and "Animate".
    SCENE_REF(ClipAnimator, handAnimator);

public:
    /// Follows the target while it lives and shows. The fingertip never leaves it, whatever the offset.
    void PointAt(QQuickItem* target, QVector2D offset, float delaySeconds);
    /// Loops along the points. With `presses`, it shrinks while it drags.
    Tween Travel(QList<QVector2D> points, float idleDuration, float movingTime, bool presses, Callback stepAction = {});
    /// The side from which it points, wherever the glove stays whole on the screen from there; see FollowTarget.
    void SetDirection(HandPosition handPosition);
    void Hide();

    QQuickItem* Target() const { return handLockRect; }
    /// Where the lesson put the fingertip from its target's place; zero lets the hand choose its own place.
    QVector2D Offset() const { return handOffset; }
    /// Where the glove is, or will be once it shows, over the whole of its tap, in canvas units; empty while the
    /// hand points at nothing.
    QRectF GloveBounds();
    /// Where the glove goes over the whole of its tap, in canvas units.
    QRectF TapBounds() const;
    /// Besides the words, what the glove leaves in sight where it can while it points at a target, in canvas units:
    /// the players' faces, the trump's sign and the corners of the cards, say; and what the fingertip itself keeps off,
    /// as the cards that lie over the one it points at. Where a target names any, the hand finds its own place on the
    /// target's rim whatever offset it was given.
    struct Keeps {
        QList<QRectF> byGlove;
        QList<QRectF> byTip;
        bool IsEmpty() const { return byGlove.isEmpty() && byTip.isEmpty(); }
    };
    using InSight = std::function<Keeps(const QQuickItem* target)>;
    void KeepInSight(InSight things) { keptInSight = std::move(things); }
    /// What the step that points names for the glove to leave in sight, by name in canvas units, as a tour names what
    /// its words are about and what it lifts: the hand then weighs its place among them and the words around it, the
    /// one that its offset gives first, from the side asked first, and then the places on its target's rim. What lies
    /// over the target itself is not weighed: the finger must touch it. Set again with each target.
    struct Area {
        QString name;
        QRectF rect;
        Placer::Need need = Placer::Need::Must;
        double weight = 1;
    };
    using Areas = std::function<QList<Area>()>;
    /// `givingWay` moves off the glove by itself, as the words of a tour's step do: the hand leaves its words aside.
    void WeighAmong(Areas areas, const QQuickItem* givingWay = nullptr);
    /// Whether the hand chooses its own place on the target's rim, weighing what it leaves in sight: else it points
    /// where its offset puts it, from the first side that keeps the glove whole on the screen.
    bool ChoosesItsPlace() const;
    /// Where the glove and the fingertip are drawn at this moment, weighed against what the hand leaves in sight,
    /// measured now, in canvas units; none while it points at nothing or does not show.
    std::optional<Placer::Placement> PlacedNow() const;

    /// The roles of the glove, over the whole of its tap, and of its fingertip in the ways that the hand may take.
    static inline const QString gloveRole = "pointing hand", tipRole = "fingertip";
    /// The ways that the hand may point at its target from, in the order that it likes them, in canvas units: each its
    /// glove over the whole tap as the body and its fingertip as the one part, with `anchor` the fingertip's place in
    /// the target's own units and `form` the side that it comes from. The one that its offset gives comes first, from
    /// the side asked first, where the step names what it leaves in sight or the hand does not choose its own place;
    /// then the places on the target's rim, nearest to there first; where the step names what it leaves in sight, then
    /// the places inside the target, its glove over the target itself, nearest first. None while it points at nothing.
    QList<Placer::Place> Ways() const;
    /// Keeps in sight, for the glove and the fingertip within `reach`, in canvas units, what they leave in sight on the
    /// ways to the target: the words there, its own, those of the choices beside it, as the other bids of a chooser,
    /// and those of other controls that may be used, which only should stay in sight where `othersWords` says so, as
    /// the choices beside it that may not be chosen now; the controls that stand shoulder to shoulder with it, which
    /// should; what the step names and what `KeepInSight` gives. Each is named after `named`. The words of
    /// `placedWith`, which are weighed where they go with the hand, are left out.
    void KeepAround(Placer& placer, const QRectF& reach, Placer::Need othersWords = Placer::Need::Must,
                    const QString& named = {}, const QQuickItem* placedWith = nullptr) const;
    /// Of `ways`, the first few from each side of those that leave in sight all that the hand keeps in sight, or else
    /// the one that hides the least of it, weighed as `KeepAround` keeps it, the words of each choice beside its
    /// target whole once any of their letters are hidden; the words of `placedWith` are left out. Only each way's glove
    /// and fingertip are weighed, its other parts are drawn with it.
    QList<Placer::Place> Cheapest(const QList<Placer::Place>& ways, const QQuickItem* placedWith = nullptr) const;
    /// The one of `ways` that `place` has drawn with it, as a companion's way taken; none where it has none of them.
    static std::optional<qsizetype> WayIn(const Placer::Place& place, const QList<Placer::Place>& ways);
    /// Takes the way that it was weighed with, with the words that speak of its target: it points so while it points
    /// at that target, and weighs no place of its own.
    void Take(const Placer::Place& way);
    /// What is called once the target that it points at along a way taken has come to rest at another place, as a
    /// card that a first touch raised: the words that it was weighed with are weighed with it there once more.
    void WhenTargetMoves(std::function<void()> moved) { targetMoved = std::move(moved); }
    /// Where the glove goes over its tap with the fingertip on the middle of the edge of `target` that faces it from
    /// that side, in canvas units.
    QRectF GloveFrom(const QQuickItem* target, HandPosition turn) const;
    /// The same where the next frame puts it; empty while the hand points at nothing.
    QRectF DrawnBounds();
    /// Where the glove goes over the whole loop that runs, at its full size: where it picks a tile up, every place
    /// along the drag and where it lays it down, in canvas units; empty while the hand does not travel.
    QList<QRectF> WayBounds() const;
    /// The points of the loop that runs, in the parent's units; empty while the hand does not travel.
    const QList<QVector2D>& TravelPoints() const { return travelPoints; }
    /// How many times it has looked through the window for the words that its glove might hide.
    int WordLooks() const { return wordLooks; }
    /// While one is held, the hand's bounds are read where it is drawn at that moment, and are empty while it does not
    /// show: a picture reads the screen as it shows it, and moves nothing in it.
    class AsDrawn {
    public:
        AsDrawn() { ++held; }
        ~AsDrawn() { --held; }
        AsDrawn(const AsDrawn&) = delete;
        AsDrawn& operator=(const AsDrawn&) = delete;
        static bool IsHeld() { return held > 0; }

    private:
        static inline int held = 0;
    };

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    /// One thing that the hand leaves in sight, as the placer keeps it, and whether it is the words of a choice beside
    /// its target, which are weighed whole once any of their letters are covered.
    struct Kept {
        QString name;
        QRectF rect;
        Placer::Keeping keeping;
        bool isChoice = false;
    };
    /// What `KeepAround` keeps in sight, gathered once for weighing many ways.
    QList<Kept> KeptAround(const QRectF& reach, Placer::Need othersWords, const QString& named,
                           const QQuickItem* placedWith) const;
    void FollowTarget();
    /// Places the hand for the next frame, except while it is read as drawn; tells whether it has bounds to read then.
    bool FollowForReading();
    /// Whether the glove shows at this moment.
    bool IsDrawnNow() const;
    /// Puts the fingertip on the target's rim, on the edge or the corner that faces the glove, where the glove stays
    /// whole on the screen and hides the fewest words in sight, never the target's own, and then the least of what it
    /// keeps in sight: the cheapest of its ways, which the placer weighs.
    void TouchRim();
    /// Whether the way with the fingertip at `rim`, in the target's units, from `turn` hides nothing that the hand
    /// leaves in sight where the target lies now.
    bool IsClearAt(QPointF rim, HandPosition turn) const;
    /// The places on the target's rim that face the glove from that side, in the target's units: the edge's middle
    /// first.
    QList<QPointF> RimFacing(const QQuickItem* target, HandPosition turn) const;
    /// Puts the fingertip back on the place on the rim last chosen, if the target still lies as it did then, and tells
    /// whether it did.
    bool TouchRimAsBefore();
    /// Puts the fingertip where `way` has it on the target, turned to its side.
    void PointAlong(QPointF rim, HandPosition turn);
    void Turn(HandPosition handPosition);
    /// How far, in Qt's degrees, the hand turns from where it points now to point from that side.
    double TurnFrom(HandPosition turn) const;
    /// Where the glove would go over the whole of its tap with the fingertip at `tip` and pointing from that side, in
    /// window points, worked out without moving the hand.
    QRectF TapBoundsInWindow(QPointF tip, HandPosition turn) const;
    Routine ShowAfter(float seconds);

    QPointer<QQuickItem> handLockRect;
    QVector2D handOffset;
    HandPosition side = HandPosition::BOTTOM;
    RoutineHandle delayedShow;
    Tween handSequence;
    QList<QVector2D> travelPoints;
    InSight keptInSight;
    Areas weighedAreas;
    QPointer<const QQuickItem> wordsGivingWay;

    /// Where the target lay when the hand last chose its place on the rim: its middle and its holder in window points,
    /// and its own size and turn. Its own scale is left out, so that a target that pulses keeps the hand's place.
    struct Placing {
        QPointF middle;
        QTransform holder;
        QSizeF size;
        double rotation = 0;
        QSizeF screen;
        HandPosition side = HandPosition::BOTTOM;
        bool operator==(const Placing&) const = default;
    };
    /// The place chosen on the rim, in the target's units, the side that the hand comes from there, and when.
    struct Chosen {
        Placing placing;
        QPointF rim;
        HandPosition turn = HandPosition::BOTTOM;
        double at = 0;
    };
    std::optional<Placing> PlacingNow() const;
    std::optional<Chosen> chosen;
    /// The way taken with the words, where they were weighed with it: the place on the rim, the side, where the
    /// target lay then, and where it lay when last looked at, and when.
    struct Taken {
        QPointF rim;
        HandPosition turn = HandPosition::BOTTOM;
        std::optional<Placing> placing;
        std::optional<Placing> before;
        double beforeAt = 0;
    };
    std::optional<Taken> taken;
    std::function<void()> targetMoved;
    /// Whether the target lies as it did then, up to the rounding of a scale about its middle.
    static bool IsStill(const Placing& then, const Placing& now);
    int wordLooks = 0;
};

}  // namespace tessel::tutorials
