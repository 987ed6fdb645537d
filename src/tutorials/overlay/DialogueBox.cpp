#include "tutorials/overlay/DialogueBox.h"

#include "app/GameManager.h"
#include "games/batak_pisti/batak/BatakGamePaired.h"
#include "platform/scene/Stage.h"
#include "platform/system/Clock.h"
#include "platform/system/Error.h"
#include "table/cards/CardActor.h"
#include "table/cards/Deck.h"
#include "table/game/GamePlayControl.h"
#include "table/info/GameHudInfo.h"
#include "table/layouts/GameInspectorElements.h"
#include "table/seats/PlayerActor.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::tutorials {
namespace {

constexpr float unit = Dialogue::canvasUnitsPerScriptUnit;
/// How far inside the screen's edges the bubble and the guide keep.
constexpr double screenMargin = 3;
/// How far the guide stands beside the bubble's edge, where its tail leaves it.
constexpr double tailRoom = 10;
/// How far the guide's middle may be above the bubble's, or below it where he stands level with it.
constexpr double mostLumoRise = 28;
/// How far below the bubble's lower edge the guide may stand and still be reached by its tail.
constexpr double lowestBelow = 16;
/// How near the guide the tail's tip comes.
constexpr double tipsReach = 22;
/// How far apart the places on the screen are tried where no move near the layout row's place keeps everything in
/// sight.
constexpr double gridStep = 25;
/// The side seats' photos stand within 112 units of the screen's edges, whatever its shape.
constexpr double sideSeatRoom = 120;
/// A bubble narrowed to fit keeps at least this width.
constexpr double leastBoxWidth = 300;
/// How far the bubble and the guide keep from what they must leave in sight; from my cards' corners, whose index has a
/// margin of its own, less.
constexpr double clearGap = 6;
constexpr double cornerGap = 2;
/// How far the glove that comes to the next button is weighed off the faces and the cards' corners: the hand works its
/// own place out again when it comes, a hair off the one weighed here.
constexpr double gloveGap = 1;
/// The guide's round medallion is this share of his picture's width across.
constexpr double medallionShare = 0.4;
/// How far down and across a card its corner index, the rank over the suit, reaches, as shares of its height and width.
constexpr double cornerIndexDepth = 0.39;
constexpr double cornerIndexWidth = 0.3;
/// The guide's size beside a small bubble in the lessons.
constexpr float smallLumoScale = 0.75f;
constexpr float smallestLumoScale = 0.5f;
/// What is kept in sight of the hand that comes to the next button is named so, apart from what the bubble leaves in
/// sight: the hand chooses its own side when it comes.
const QString forTheHand = "for the hand: ";
/// The bubble's rounded corners, and the tail's half width where it leaves the bubble's rim, in the bubble's own units,
/// as the template draws them. The tail's picture reaches from this far out of the rim, past its tip, to this far in,
/// and is this wide.
constexpr double bubbleCornerRadius = 20;
constexpr double tailHalfBase = 8;
constexpr double tailLength = 24;
constexpr double tailDepth = 6;
constexpr double tailWidth = 24;
/// How far the white and the blue bubbles' arrow stands out of the bubble's side, and how wide it is there, in the
/// bubble's own units, as the template draws it.
constexpr double arrowReach = 24;
constexpr double arrowWidth = 36;
/// How long the template lays the arrow out along that side, which it keeps off the rounded corners.
constexpr double arrowLaidLength = 48;
/// A button or a door that an arrow points at is at least this wide.
constexpr double leastTouchWidth = 56;
/// How far the tail may lean from straight out of the bubble's rim, in degrees.
constexpr double mostTailLean = 55;
/// How far apart the pointing hand's places along a button's edge are, at most, in canvas units.
constexpr double handRimStep = 12;
/// How far apart the tail's places along the rim are tried.
constexpr double tailStep = 2;
/// How long a chooser's panel takes at most to fade in.
constexpr double choiceFadeSeconds = 0.5;

// What each drawn rectangle is, for what only some of them must leave in sight.
const QString bubbleRole = "bubble", buttonRole = "button", pictureRole = "picture", tailRole = "tail",
              guideRole = "guide", coreRole = "guide's medallion", gloveRole = "hand", wordsRole = "words",
              otherPlaceRole = "the hand at its card's other place";
const QStringList bubbleRoles{bubbleRole, buttonRole, pictureRole, tailRole};
const QStringList everyRole{bubbleRole, buttonRole, pictureRole, tailRole, guideRole};

/// The middle of the guide's medallion, a little below his picture's.
QPointF MedallionCentre(const QRectF& guide) {
    // The canvas counts upwards: a rectangle's bottom is its upper edge.
    return {guide.center().x(), guide.bottom() - 0.5125 * guide.height()};
}

/// The square about the guide's round medallion, and the shelf on which it stands, across the foot of his picture: the
/// corners of his picture show the felt.
QList<QRectF> CoreOf(const QRectF& guide) {
    const QPointF centre = MedallionCentre(guide);
    const double half = medallionShare * guide.width();
    return {QRectF(centre - QPointF(half, half), QSizeF(2 * half, 2 * half)),
            QRectF(guide.left() + 0.15 * guide.width(), guide.bottom() - 0.97 * guide.height(), 0.7 * guide.width(),
                   0.1 * guide.height())};
}

/// The part of the bubble's tail that stands out of its rim towards the guide.
QRectF TailTowards(const QRectF& box, const QRectF& guide) {
    const QPointF medallion = MedallionCentre(guide);
    const QPointF rim(std::clamp(medallion.x(), box.left(), box.right()),
                      std::clamp(medallion.y(), box.top(), box.bottom()));
    const QPointF way = medallion - rim;
    const double length = std::hypot(way.x(), way.y());
    if (length <= 0) return {};
    const QPointF tip = rim + way / length * std::min(length, tailLength);
    const double half = tailWidth / 2;
    return QRectF(rim, tip).normalized().adjusted(-half, -half, half, half);
}

/// Where the glove that comes to a next button whose glove would rest at `glove` is drawn, in canvas units. The hand
/// keeps its glove whole on the screen: past a side edge it moves its fingertip in along the button's edge, a step of
/// its rim at a time, so the slot reaches that far in; past the top or the foot it turns to another side, and the slot
/// is what the screen leaves of it.
QRectF GloveSlot(const QRectF& glove, const QRectF& screen) {
    double inward = 0;
    if (glove.right() > screen.right()) inward = screen.right() - glove.right() - handRimStep;
    if (glove.left() < screen.left()) inward = screen.left() - glove.left() + handRimStep;
    return (glove | glove.translated(inward, 0))
        .intersected(screen.adjusted(screenMargin, screenMargin, -screenMargin, -screenMargin));
}

/// A place on a bubble's rim, and the way straight out of it there.
struct RimPlace {
    QPointF at, out;
};

/// Places every `step` along the rim of a rectangle with corners rounded by `radius`, its straight edges and its
/// corners.
std::vector<RimPlace> RimOf(const QRectF& box, double radius, double step) {
    std::vector<RimPlace> rim;
    const double r = std::min({radius, box.width() / 2, box.height() / 2});
    const QRectF inner = box.adjusted(r, r, -r, -r);
    // The canvas counts upwards: a rectangle's top is its lower edge.
    for (double x = inner.left(); x <= inner.right(); x += step) {
        rim.push_back({{x, box.top()}, {0, -1}});
        rim.push_back({{x, box.bottom()}, {0, 1}});
    }
    for (double y = inner.top(); y <= inner.bottom(); y += step) {
        rim.push_back({{box.left(), y}, {-1, 0}});
        rim.push_back({{box.right(), y}, {1, 0}});
    }
    const std::array<std::pair<QPointF, double>, 4> corners{
        {{inner.bottomLeft(), 90}, {inner.topLeft(), 180}, {inner.topRight(), 270}, {inner.bottomRight(), 0}}};
    const double turns = std::max(1.0, std::ceil(r * M_PI / 2 / step));
    for (const auto& [centre, from] : corners) {
        for (double turn = 0; turn <= turns; ++turn) {
            const double angle = qDegreesToRadians(from + 90 * turn / turns);
            const QPointF out(std::cos(angle), std::sin(angle));
            rim.push_back({centre + r * out, out});
        }
    }
    return rim;
}

/// The upright bounds of the tail's picture, leaving the rim at `at` the way `way`, at the bubble's `scale`.
QRectF TailBounds(QPointF at, QPointF way, double scale) {
    const QPointF across(-way.y(), way.x());
    double left = at.x(), right = at.x(), low = at.y(), high = at.y();
    for (const double along : {tailLength, -tailDepth}) {
        for (const double side : {-tailWidth / 2, tailWidth / 2}) {
            const QPointF corner = at + (way * along + across * side) * scale;
            left = std::min(left, corner.x());
            right = std::max(right, corner.x());
            low = std::min(low, corner.y());
            high = std::max(high, corner.y());
        }
    }
    return {left, low, right - left, high - low};
}

/// Where the arrowed bubble's tail leaves the rim to point at the guide's medallion, and whether it lies clear there of
/// what the bubble leaves in sight.
struct TailAim {
    QPointF at, way;
    double distance = 0;
    bool isClear = false;
};

/// Where the tail of a bubble `box`, drawn at `scale` canvas units to its own, leaves its rim off `buttons` to reach
/// the guide standing at `guide`: of the places from which it leans no more than it may and its tip comes within reach
/// of him, one clear of `inSight` first, and of those the nearest to him; none where it cannot reach him. Both the
/// placing that weighs where he may stand and the drawing of the tail ask this, so that he never stands where it cannot
/// reach.
std::optional<TailAim> AimOfTheTail(const QRectF& box, double scale, const QList<QRectF>& buttons, const QRectF& guide,
                                    const QList<QRectF>& inSight = {}) {
    const double halfBase = tailHalfBase * scale;
    QList<QRectF> aside;
    for (const QRectF& button : buttons) aside.append(button.adjusted(-halfBase, -halfBase, halfBase, halfBase));
    const QPointF medallion = MedallionCentre(guide);
    const double leastLean = std::cos(qDegreesToRadians(mostTailLean));
    std::optional<TailAim> best;
    for (const RimPlace& place : RimOf(box, bubbleCornerRadius * scale, tailStep)) {
        const QPointF toGuide = medallion - place.at;
        const double distance = std::hypot(toGuide.x(), toGuide.y());
        if (distance <= 0 || QPointF::dotProduct(toGuide, place.out) < leastLean * distance ||
            std::ranges::any_of(aside, [&place](const QRectF& button) { return button.contains(place.at); }))
            continue;
        const QPointF way = toGuide / distance;
        const QPointF tip = place.at + way * tailLength * scale;
        const double tipX = std::max({0.0, guide.left() - tip.x(), tip.x() - guide.right()});
        const double tipY = std::max({0.0, guide.top() - tip.y(), tip.y() - guide.bottom()});
        if (std::hypot(tipX, tipY) > tipsReach) continue;
        const QRectF reach = TailBounds(place.at, way, scale);
        const bool isClear =
            std::ranges::none_of(inSight, [&reach](const QRectF& thing) { return thing.intersects(reach); });
        if (!best || isClear > best->isClear || (isClear == best->isClear && distance < best->distance))
            best = TailAim{place.at, way, distance, isClear};
    }
    return best;
}

/// The corner of the box at which the guide stands.
QVector2D CornerOf(TUTORIAL_GIRL_PLACING lumoPos) {
    switch (lumoPos) {
        case TUTORIAL_GIRL_PLACING::TOP_LEFT: return {0, 1};
        case TUTORIAL_GIRL_PLACING::TOP_RIGHT: return {1, 1};
        case TUTORIAL_GIRL_PLACING::BOTTOM_LEFT: return {0, 0};
        case TUTORIAL_GIRL_PLACING::BOTTOM_RIGHT: return {1, 0};
    }
    throw Error("lumoPos enum is not valid!");
}

TUTORIAL_GIRL_PLACING Across(TUTORIAL_GIRL_PLACING corner) {
    switch (corner) {
        case TUTORIAL_GIRL_PLACING::TOP_LEFT: return TUTORIAL_GIRL_PLACING::TOP_RIGHT;
        case TUTORIAL_GIRL_PLACING::TOP_RIGHT: return TUTORIAL_GIRL_PLACING::TOP_LEFT;
        case TUTORIAL_GIRL_PLACING::BOTTOM_LEFT: return TUTORIAL_GIRL_PLACING::BOTTOM_RIGHT;
        case TUTORIAL_GIRL_PLACING::BOTTOM_RIGHT: return TUTORIAL_GIRL_PLACING::BOTTOM_LEFT;
    }
    return corner;
}

bool IsOnTheLeft(TUTORIAL_GIRL_PLACING corner) {
    return corner == TUTORIAL_GIRL_PLACING::TOP_LEFT || corner == TUTORIAL_GIRL_PLACING::BOTTOM_LEFT;
}

/// Whether a card lies in my hand or my partner's open hand, where it has a place to rest; a card on the table lies
/// where it is.
bool IsHeld(const CardActor& card) {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    const auto* paired = dynamic_cast<const batak::BatakGamePaired*>(game);
    const auto holds = [&card](const CardActors& cards) { return std::ranges::find(cards, &card) != cards.end(); };
    return game && (holds(game->PlayableCards()) || (paired && holds(paired->OpenHandCards())));
}

/// The moves across the canvas that take a point of a card in my hand or my partner's open hand, in canvas units, from
/// where it is now to where it lies once the card rests there and once a first touch raises it; any other card stays,
/// as a card on the table does. A card that still glides may grow or shrink on its way, as my partner's open hand does
/// when it is the one to play, and a point off its pivot moves with its size: by default, the pivot itself.
QList<QPointF> RestAndRaise(const CardActor& card, std::optional<QPointF> at = std::nullopt) {
    const std::optional<QVector2D> rest = card.RestingPosition();
    if (!IsHeld(card) || !rest) return {QPointF()};
    const QVector2D now = Scene::Position(&card);
    // Its hand's own units may be larger or smaller than the canvas's.
    const QVector2D canvasUp = Scene::CanvasToPosition(&card, Scene::CanvasPosition(&card) + QVector2D(0, 1)) - now;
    const float units = canvasUp.length() > 0 ? 1 / canvasUp.length() : 1;
    const QPointF pivot = Scene::CanvasPosition(&card).toPointF();
    const QPointF fromPivot = at.value_or(pivot) - pivot;
    const QVector2D scale = Scene::Scale(&card);
    const QVector2D restScale = card.RestingScale().value_or(scale);
    const QPointF grown(fromPivot.x() * (scale.x() != 0 ? restScale.x() / scale.x() - 1 : 0),
                        fromPivot.y() * (scale.y() != 0 ? restScale.y() / scale.y() - 1 : 0));
    return {((*rest - now) * units).toPointF() + grown,
            ((*rest + card.SelectionShift() - now) * units).toPointF() + grown};
}

/// Where `part` of a card, in canvas units, lies now and on its way to where it rests in its hand: a card still gliding
/// to its place, as my partner's open hand grows when it is the one to play and my hand closes up after a card leaves
/// it, passes over all of that span in a moment. Read as the picture shows the screen, only where it lies now.
QRectF OverItsWay(const CardActor& card, const QRectF& part) {
    const std::optional<QVector2D> rest = card.RestingPosition();
    if (!card.IsMoving() || !rest || PointingHand::AsDrawn::IsHeld() || !IsHeld(card)) return part;
    const QVector2D now = Scene::Position(&card);
    // Its hand's own units may be larger or smaller than the canvas's.
    const QVector2D canvasUp = Scene::CanvasToPosition(&card, Scene::CanvasPosition(&card) + QVector2D(0, 1)) - now;
    const float units = canvasUp.length() > 0 ? 1 / canvasUp.length() : 1;
    const QPointF pivot = Scene::CanvasPosition(&card).toPointF();
    const QPointF pivotAtRest = pivot + ((*rest - now) * units).toPointF();
    const QVector2D scale = Scene::Scale(&card);
    const QVector2D restScale = card.RestingScale().value_or(scale);
    const double across = scale.x() != 0 ? restScale.x() / scale.x() : 1;
    const double up = scale.y() != 0 ? restScale.y() / scale.y() : 1;
    const QRectF atRest(pivotAtRest + QPointF((part.left() - pivot.x()) * across, (part.top() - pivot.y()) * up),
                        QSizeF(part.width() * across, part.height() * up));
    return part | atRest;
}

/// Where a card shows its rank over its suit, in its upper left corner, as it leans in a hand.
QRectF CornerIndexBounds(const CardActor& card) {
    const QRectF inWindow =
        card.mapRectToScene({0, 0, card.width() * cornerIndexWidth, card.height() * cornerIndexDepth});
    const Stage& stage = Stage::Current();
    return {stage.WindowToCanvas(inWindow.bottomLeft()).toPointF(),
            stage.WindowToCanvas(inWindow.topRight()).toPointF()};
}

/// The corner of a card that tells it, as it leans and as far as its upright bounds reach.
QRectF CornerBounds(const CardActor& card) {
    // The canvas counts upwards, so a card's corner is the top of its bounds.
    const QRectF bounds = Scene::CanvasBounds(&card);
    return OverItsWay(card, CornerIndexBounds(card) | QRectF(bounds.left(), bounds.bottom() - bounds.height() / 4,
                                                             bounds.width() / 3, bounds.height() / 4));
}

/// Whether Qt draws `one` over `other`: of the two items under their nearest common holder that hold them, the one with
/// the higher z, and of equals the later.
bool IsDrawnOver(const QQuickItem& one, const QQuickItem& other) {
    QList<const QQuickItem*> above;
    for (const QQuickItem* item = &other; item; item = item->parentItem()) above.append(item);
    const QQuickItem* mine = &one;
    for (const QQuickItem* holder = one.parentItem(); holder; mine = holder, holder = holder->parentItem()) {
        const qsizetype at = above.indexOf(holder);
        if (at <= 0) continue;
        const QQuickItem* theirs = above[at - 1];
        if (mine->z() != theirs->z()) return mine->z() > theirs->z();
        const QList<QQuickItem*> children = holder->childItems();
        return children.indexOf(const_cast<QQuickItem*>(mine)) > children.indexOf(const_cast<QQuickItem*>(theirs));
    }
    return false;
}

/// What the item holds as drawn, however deep: a repeater's items are held so but not owned.
QList<const QQuickItem*> Descendants(const QQuickItem* item) {
    QList<const QQuickItem*> all;
    for (const QQuickItem* child : item->childItems()) all += QList{child} + Descendants(child);
    return all;
}

QList<QRectF> ShownBounds(const QList<CardActor*>& cards) {
    QList<QRectF> bounds;
    for (const CardActor* card : cards) {
        if (card && card->isVisible()) bounds.append(OverItsWay(*card, Scene::CanvasBounds(card)));
    }
    return bounds;
}

}  // namespace

void DialogueBox::OnCreated() {
    // The journeys' pictures read the words where they show them.
    Placements::Watch("Dialogue",
                      [box = QPointer<const DialogueBox>(this)] { return box ? box->PlacedNow() : std::nullopt; });
}

void DialogueBox::Show(const Dialogue& dialogue) {
    SetActive(true);
    shown = dialogue;
    if (auto* paired = dynamic_cast<batak::BatakGamePaired*>(GamePlayControl::CurrentGame()))
        paired->OnOpenHandMoved.AddListener(this, &DialogueBox::OnPartnerHandMoved);
    for (QQuickItem* chooser : {ChoiceItem(), BidChoiceItem(), DigInItem()}) {
        if (chooser)
            connect(chooser, &QQuickItem::visibleChanged, this, &DialogueBox::OnChoiceShown, Qt::UniqueConnection);
    }
    // So may a seat's count of tricks, once the bids are known.
    for (QQuickItem* tricks : TrickCounts())
        connect(tricks, &QQuickItem::visibleChanged, this, &DialogueBox::OnChoiceShown, Qt::UniqueConnection);
    // The tail is turned to the guide once he and the bubble have found their places.
    SetIsTailAimed(false);
    nextButton->SetActive(dialogue.isNextButtonActive);
    Scene::SetActive(lumoRect, !dialogue.deactivateGirl);
    dialogueText->SetProperties(dialogue.dialogueTextKey);
    ShowImage(dialogue);
    Scene::SetAnchorPoint(this, dialogue.dialogueBoxAnchor);
    const QList<Form> measured = Forms(dialogue);
    forms.assign(measured.begin(), measured.end());
    Place();
}

/// The layout row's place first, at the script's width where the screen has room for it beside the guide; then
/// narrower, to stand between the side seats, and narrowest.
QList<DialogueBox::Form> DialogueBox::Forms(const Dialogue& dialogue) {
    const QVector2D scripted = dialogue.dialogueBoxWidthHeight * unit;
    const double screenWidth = Stage::Current().CanvasSize().x();
    // The guide and the buttons beside the bubble take their room out of the screen's width.
    const double besides = dialogue.deactivateGirl ? 2 * screenMargin + 40
                                                   : 2 * screenMargin + 2 * tailRoom + 40 +
                                                         Scene::CanvasBounds(tutorialGirl).width() /
                                                             std::max(0.01f, std::abs(Scene::Scale(lumoRect).x()));
    const double room = std::max(leastBoxWidth, screenWidth - besides);
    // The step gives the bubble its width: a narrow screen may narrow it, a wide one never widens it.
    std::vector<double> widths{std::min<double>(scripted.x(), room)};
    for (const double narrower : {screenWidth - besides - 2 * (sideSeatRoom - screenMargin), leastBoxWidth}) {
        const double width = std::max(leastBoxWidth, narrower);
        if (width < widths.back() - 20) widths.push_back(width);
    }
    // Without the guide the bubble speaks from over what its arrow points at: in a few more lines it fits a narrower
    // gap there, as the side of the lobby beside the games.
    if (dialogue.deactivateGirl) {
        for (const double share : {0.8, 0.6}) {
            const double width = share * widths.front();
            if (width < widths.back() - 20) widths.push_back(width);
        }
    }
    // Last, no taller than its words need, to speak from the lower half of my cards below their corners.
    std::vector<std::pair<double, double>> sizes;
    for (const double width : widths) sizes.emplace_back(width, scripted.y());
    if (scripted.y() > 0) sizes.emplace_back(widths.front(), 0);
    QList<Form> measured;
    for (const auto& [width, height] : sizes) {
        SizeBox({float(width), float(height)});
        SetPosition(dialogue.dialogueBoxPos * unit);
        Form form;
        form.width = width;
        form.height = height;
        const QRectF box = Scene::CanvasBounds(this);
        form.size = box.size();
        form.home = box.topLeft();
        const auto relative = [&box](const QQuickItem* item) {
            return Scene::CanvasBounds(item).translated(-box.topLeft());
        };
        for (const auto& [role, item] : {std::pair<QString, QQuickItem*>{buttonRole, nextButton},
                                         {buttonRole, exitButtonOnDialogue},
                                         {pictureRole, dialogueImageBGObj}}) {
            if (Scene::IsActiveInScene(item)) form.parts.append({role, relative(item)});
        }
        form.words = relative(dialogueText);
        form.leeway = ArrowsLeeway(form);
        if (hand && Scene::IsActiveInScene(nextButton))
            form.glove = hand->GloveFrom(nextButton, HandPosition::BOTTOM).translated(-box.topLeft());
        if (!dialogue.deactivateGirl) {
            // Where the script's offset puts him from its corner of the bubble.
            SetLumoCorner(dialogue.lumoPos, dialogue.lumoScale.isNull() ? QVector2D(1, 1) : dialogue.lumoScale);
            Scene::SetPosition(lumoRect, dialogue.lumoClosenessVec * unit);
            form.homeRise = Scene::CanvasBounds(tutorialGirl).center().y() - box.center().y();
        }
        measured.append(form);
    }
    return measured;
}

Placer::Floater::Form::Leeway DialogueBox::ArrowsLeeway(const Form& form) const {
    // Beside the guide the arrow points at him, wherever the two go.
    const QString side = ArrowSide(std::nullopt);
    if (!shown || !shown->deactivateGirl || side.isEmpty()) return {};
    // The template keeps the arrow off the bubble's rounded corners: the bubble moves along the arrow's side no farther
    // than the arrow still points at what it stands by, which is at least a touch target wide, and to or from it
    // freely.
    const bool isAcross = side == "UP" || side == "DOWN";
    const double scale = form.width > 0 ? form.size.width() / form.width : 1;
    const double along = isAcross ? form.width : form.size.height() / scale;
    const double reach =
        std::max(0.0, along / 2 - bubbleCornerRadius - arrowLaidLength / 2) * scale + leastTouchWidth / 2;
    using Leeway = Placer::Floater::Form::Leeway;
    constexpr double free = std::numeric_limits<double>::infinity();
    return isAcross ? Leeway{-reach, reach, -free, free} : Leeway{-free, free, -reach, reach};
}

/// He stands beside the bubble, as the layout row's corner and offset put him, no higher than a little above its
/// middle and no lower than its tail reaches; failing that, level with it there or on its other side, smaller where
/// the row shows him large.
QList<DialogueBox::Stance> DialogueBox::Stances(const Dialogue& dialogue, const Form& form) const {
    const QVector2D scale = dialogue.lumoScale.isNull() ? QVector2D(1, 1) : dialogue.lumoScale;
    const double baseHeight =
        Scene::CanvasBounds(tutorialGirl).height() / std::max(0.01f, std::abs(Scene::Scale(lumoRect).y()));
    // Beside the bubble, from a little above its middle to just below its lower edge, where its tail still reaches.
    const auto lowest = [&](QVector2D size) {
        return -(form.size.height() + baseHeight * std::abs(size.y())) / 2 - lowestBelow;
    };
    const Stance home{dialogue.lumoPos, scale, std::clamp(form.homeRise, lowest(scale), mostLumoRise), true};
    QList<Stance> all;
    if (IsWithinTheTailsReach(form, home)) all.append(home);
    QList<QVector2D> sizes{scale};
    if (std::abs(scale.x()) > smallLumoScale)
        sizes.append(QVector2D(std::copysign(smallLumoScale, scale.x()), smallLumoScale));
    // Beside the cards to put away the table leaves him little room on their side.
    const QQuickItem* digIn = DigInItem();
    if (digIn && Scene::IsActiveInScene(digIn) && std::abs(scale.x()) > smallestLumoScale)
        sizes.append(QVector2D(std::copysign(smallestLumoScale, scale.x()), smallestLumoScale));
    for (const QVector2D& size : sizes) {
        const double low = lowest(size);
        for (const TUTORIAL_GIRL_PLACING corner : {dialogue.lumoPos, Across(dialogue.lumoPos)}) {
            for (const double rise : {home.rise, mostLumoRise, 0.0, low + lowestBelow}) {
                const Stance stance{corner, size, std::clamp(rise, low, mostLumoRise), false};
                if (!IsWithinTheTailsReach(form, stance)) continue;
                const bool isKnown = std::ranges::any_of(all, [&stance](const Stance& known) {
                    return known.corner == stance.corner && known.scale == stance.scale &&
                           std::abs(known.rise - stance.rise) < 1;
                });
                if (!isKnown) all.append(stance);
            }
        }
    }
    // Where the tail reaches him nowhere beside this form, he keeps the layout row's place.
    if (all.isEmpty()) all.append(home);
    return all;
}

bool DialogueBox::IsWithinTheTailsReach(const Form& form, const Stance& stance) const {
    // Only the arrowed bubble has a tail; beside the others he stands where the layout row and the room put him.
    if (bubble != EnumName(DIALOGUE_BUBBLE_TYPE::BLUE_ARROWED)) return true;
    QList<QRectF> buttons;
    for (const auto& [role, part] : form.parts) {
        if (role == buttonRole) buttons.append(part);
    }
    const double scale = form.width > 0 ? form.size.width() / form.width : 1;
    return AimOfTheTail(QRectF(QPointF(), form.size), scale, buttons, GuideBeside(form, stance)).has_value();
}

QRectF DialogueBox::GuideBeside(const Form& form, const Stance& stance) const {
    const QVector2D now = Scene::Scale(lumoRect);
    const QSizeF base = Scene::CanvasBounds(tutorialGirl).size();
    const QSizeF size(base.width() / std::max(0.01f, std::abs(now.x())) * std::abs(stance.scale.x()),
                      base.height() / std::max(0.01f, std::abs(now.y())) * std::abs(stance.scale.y()));
    // On the bubble's right he stands past the buttons that stand out of its edge there, where he is level with them.
    const double low = form.size.height() / 2 + stance.rise - size.height() / 2;
    double right = form.size.width() + tailRoom;
    for (const auto& [role, part] : form.parts) {
        if (role == buttonRole && part.top() < low + size.height() && part.bottom() > low)
            right = std::max(right, part.right() + clearGap);
    }
    const double left = IsOnTheLeft(stance.corner) ? -tailRoom - size.width() : right;
    return {left, low, size.width(), size.height()};
}

Placer::Place DialogueBox::PlaceAt(const Form& form, const std::optional<Stance>& stance, QPointF at) const {
    const QRectF box(at, form.size);
    Placer::Place place{.body = box, .roles = {bubbleRole}};
    const auto add = [&place](const QRectF& part, const QString& role) {
        place.parts.append(part);
        place.roles.append(role);
    };
    for (const auto& [role, part] : form.parts) add(part.translated(at), role);
    add(form.words.translated(at), wordsRole);
    // Where the glove rests beside the next button; the placer cuts its slot to the screen wherever the bubble goes.
    if (!form.glove.isEmpty()) add(form.glove.translated(at), gloveRole);
    if (stance) {
        const QRectF guide = GuideBeside(form, *stance).translated(at);
        add(guide, guideRole);
        for (const QRectF& core : CoreOf(guide)) add(core, coreRole);
        if (bubble == EnumName(DIALOGUE_BUBBLE_TYPE::BLUE_ARROWED)) add(TailTowards(box, guide), tailRole);
    }
    // The white and the blue bubbles' arrow, turned to the guide's side as he stands here.
    if (const QString side = ArrowSide(stance); !side.isEmpty()) {
        const double scale = form.width > 0 ? form.size.width() / form.width : 1;
        const double reach = arrowReach * scale, half = arrowWidth * scale / 2;
        const QPointF middle = box.center();
        // The canvas counts upwards: a rectangle's bottom is its upper edge.
        if (side == "LEFT") add(QRectF(box.left() - reach, middle.y() - half, reach, 2 * half), tailRole);
        if (side == "RIGHT") add(QRectF(box.right(), middle.y() - half, reach, 2 * half), tailRole);
        if (side == "UP") add(QRectF(middle.x() - half, box.bottom(), 2 * half, reach), tailRole);
        if (side == "DOWN") add(QRectF(middle.x() - half, box.top() - reach, 2 * half, reach), tailRole);
    }
    return place;
}

QString DialogueBox::ArrowSide(const std::optional<Stance>& stance) const {
    QString side;
    if (bubble == EnumName(DIALOGUE_BUBBLE_TYPE::WHITE)) side = whiteArrow;
    if (bubble == EnumName(DIALOGUE_BUBBLE_TYPE::BLUE)) side = blueArrow;
    // An arrow at the guide's side turns with him where he stands on the bubble's other side.
    if (stance && shown && IsOnTheLeft(stance->corner) != IsOnTheLeft(shown->lumoPos)) {
        if (side == "LEFT") return "RIGHT";
        if (side == "RIGHT") return "LEFT";
    }
    return side;
}

void DialogueBox::KeepInSight(Placer& placer, const QList<InSight>& named,
                              const std::optional<Placer::Floater::Companion>& handsWays) const {
    const auto keep = [&placer](const QString& name, const QList<QRectF>& rects, const QStringList& by,
                                double gap = clearGap) {
        for (const QRectF& rect : rects) {
            placer.Keep(name, rect, {.gap = gap, .by = by});
        }
    };
    // The words speak of the players, their bids and counts, and the table's information and scores.
    keep("a seat", SeatBounds(), everyRole);
    keep(forTheHand + "a face", PhotoBounds(), {gloveRole}, gloveGap);
    keep("the table's information", TableInfoBounds(), everyRole);
    // Of the choice asked; over the bids' chooser the bubble may lie over its title, never over its buttons.
    if (const QQuickItem* bids = BidChoiceItem(); bids && Scene::IsActiveInScene(bids)) {
        QRectF buttons;
        for (const QQuickItem* item : Descendants(bids)) {
            const QString name = item->objectName();
            if (!Scene::IsActiveInScene(item)) continue;
            if (name == "ChoicePanel") keep("the bids' chooser", {Scene::CanvasBounds(item)}, {guideRole});
            if (name.startsWith("Bid") || name == "Pass" || name == "Ok") buttons |= Scene::CanvasBounds(item);
        }
        keep("the bids", {buttons}, everyRole);
    }
    for (QQuickItem* chooser : {ChoiceItem(), DigInItem()}) {
        const auto* panel =
            chooser ? chooser->findChild<QQuickItem*>(chooser == ChoiceItem() ? "ChoicePanel" : "DigInPanel") : nullptr;
        if (panel && Scene::IsActiveInScene(panel)) keep("the choice", {Scene::CanvasBounds(panel)}, everyRole);
    }
    // The guide stands on the side of the cards to put away where the hand does not come to pick them.
    if (const QQuickItem* digIn = DigInItem(); digIn && Scene::IsActiveInScene(digIn)) {
        std::optional<double> cellsLeft;
        for (const QQuickItem* cell : digIn->findChildren<QQuickItem*>("DigInCell")) {
            if (Scene::IsActiveInScene(cell))
                cellsLeft =
                    std::min(cellsLeft.value_or(Scene::CanvasBounds(cell).left()), Scene::CanvasBounds(cell).left());
        }
        // Where the side of the table beyond them leaves him no room, he may stand on their other side.
        const QRectF screen = placer.Screen();
        if (cellsLeft)
            placer.Keep("the cards to put away", QRectF(QPointF(*cellsLeft - 24, screen.top()), screen.bottomRight()),
                        {.gap = 0, .by = {guideRole}});
    }
    // Of the trick, the trump and what was taken; the overlay's corner buttons stay free.
    keep("the trick", TrickBounds(), everyRole);
    keep("the light", HoleBounds(), bubbleRoles, 0);
    keep("the trump's sign", TrumpSignBounds(), bubbleRoles + QStringList{coreRole});
    keep("the trick's label", PileLabelBounds(), everyRole);
    keep("a corner button", CornerButtonBounds(), everyRole);
    keep(forTheHand + "a corner button", CornerButtonBounds(), {gloveRole});
    // The hand that points comes to show what the words speak of. One that points at something outside the box is
    // weighed with the words, from each way that it may come from; one that travels goes its own way.
    if (!handsWays) keep("the hand's way", HandReachBounds(), bubbleRoles + QStringList{coreRole});
    keep("the card pointed at", PointedCardBounds(), everyRole);
    // Of my cards, the corners that tell them; of my partner's, every card for the guide.
    QList<QRectF> corners = MyCornerBounds();
    if (const auto* pointed = hand ? qobject_cast<const CardActor*>(hand->Target()) : nullptr) {
        for (const QPointF move : RestAndRaise(*pointed)) corners.append(CornerBounds(*pointed).translated(move));
    }
    // The guide's medallion is round: its square's edge may touch them.
    keep("my cards' corners", corners, bubbleRoles, cornerGap);
    keep("my cards' corners", corners, {coreRole}, 0);
    keep(forTheHand + "my cards' corners", corners, {gloveRole}, gloveGap);
    QList<QRectF> partnerCorners;
    for (const CardActor* card : PartnerCards()) {
        if (card && card->isVisible()) partnerCorners.append(CornerBounds(*card));
    }
    keep("my partner's corners", partnerCorners, bubbleRoles, cornerGap);
    keep(forTheHand + "my partner's corners", partnerCorners, {gloveRole}, gloveGap);
    keep("my partner's cards", ShownBounds(PartnerCards()), {guideRole});
    // Over a result its ribbon, and the guide's feet above it.
    if (const BaseOfMenu* result = MenuManager::GetMenu(Menus::GameResult);
        result && MenuManager::IsMenuShowing(Menus::GameResult)) {
        if (const auto* panel = result->findChild<QQuickItem*>("ResultPanel"); panel && Scene::IsActiveInScene(panel)) {
            // The panel pops in: it is kept clear of at its full size.
            QRectF bounds = Scene::CanvasBounds(panel);
            if (panel->scale() > 0) {
                const QSizeF full = bounds.size() / panel->scale();
                bounds = QRectF(bounds.center() - QPointF(full.width(), full.height()) / 2, full);
            }
            keep("the result", {bounds}, {guideRole});
        }
        if (const auto* won = result->findChild<QQuickItem*>("Won"); won && Scene::IsActiveInScene(won))
            keep("the result's ribbon", {Scene::CanvasBounds(won)}, everyRole);
    }
    // What the step names besides.
    for (const InSight& thing : named) {
        placer.Keep(thing.name, thing.rect,
                    {.need = thing.need,
                     .gap = clearGap,
                     .by = thing.isOffTheWordsOnly ? QStringList{wordsRole} : everyRole,
                     .weight = thing.weight});
    }
}

Placer::Placement DialogueBox::Place() {
    if (!shown || forms.empty()) return {};
    const QVector2D half = Stage::Current().CanvasSize() / 2;
    const QRectF screen(-half.x(), -half.y(), 2 * half.x(), 2 * half.y());
    Placer placer(screen, screenMargin, clearGap);
    // The hand weighed with the words leaves their place aside: they are weighed where they go.
    isPlacing = true;
    const std::optional<Placer::Floater::Companion> handsWays = HandsWays();
    KeepInSight(placer, measure ? measure() : QList<InSight>{}, handsWays);
    isPlacing = false;
    // Each width with the guide in each of his stances beside it, the layout row's first; the glove that comes to the
    // next button is cut to the screen wherever the bubble goes.
    Placer::Floater floater{.ledges = MyCornerBounds(), .ledgeGap = cornerGap, .gridStep = gridStep};
    stances.clear();
    for (int formAt = 0; formAt < int(forms.size()); ++formAt) {
        const Form& form = forms[formAt];
        Placer::Floater::Form shape{.fit = [screen](const QRectF& glove) { return GloveSlot(glove, screen); },
                                    .leeway = form.leeway};
        QList<std::optional<Stance>> ways{std::nullopt};
        if (!shown->deactivateGirl) {
            ways.clear();
            for (const Stance& stance : Stances(*shown, form)) ways.append(stance);
        }
        for (const std::optional<Stance>& stance : ways) {
            Placer::Place place = PlaceAt(form, stance, form.home);
            place.form = formAt * 1000 + (stance ? int(stances.size()) : 0);
            if (formAt == 0 && stance && stance->isHome) place.kind = "home";
            if (stance) stances.push_back(*stance);
            shape.stances.append(place);
        }
        if (const qsizetype glove = shape.stances.first().roles.indexOf(gloveRole); glove > 0)
            shape.fitted = {glove - 1};
        floater.forms.append(shape);
    }
    const QString layout = QString("%1 %2 %3 %4")
                               .arg(shown->dialogueBoxPos.x())
                               .arg(shown->dialogueBoxPos.y())
                               .arg(shown->dialogueBoxWidthHeight.x())
                               .arg(EnumName(shown->lumoPos));
    if (lastForLayout && lastForLayout->first == layout) floater.last = lastForLayout->second;
    floater.companion = handsWays;
    placer.Offer(floater);
    const Placer::Placement best = placer.Best();
    // The way that the hand was weighed with is the way that it is drawn.
    if (handsWays) {
        if (const std::optional<qsizetype> way = PointingHand::WayIn(best.place, handsWays->ways))
            hand->Take(handsWays->ways[*way]);
    }
    Apply(best.place);
    lastForLayout = {layout, best.place};
    placement = best;
    // A card on its way to the trick lands after the words were placed beside it: they are placed again once it lies.
    if (!landing.IsRunning() && !IsTrickAtRest()) landing = StartCoroutine(PlaceOnceTheTrickLies());
    // The hand is weighed with them once the card that it points at lies where it rests.
    if (!resting.IsRunning() && IsPointedCardGliding()) resting = StartCoroutine(PlaceOnceThePointedCardRests());
    return best;
}

std::optional<Placer::Placement> DialogueBox::PlacedNow() const {
    if (!shown || !Scene::IsActiveInScene(this)) return std::nullopt;
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (item->opacity() <= 0) return std::nullopt;
    }
    // Where the picture shows them: the bubble with its buttons, picture, words and tail, and the guide.
    Placer::Place drawn{.body = Scene::CanvasBounds(this), .kind = "drawn", .roles = {bubbleRole}};
    const auto add = [&drawn](const QQuickItem* item, const QString& role) {
        if (!Scene::IsActiveInScene(item)) return;
        drawn.parts.append(Scene::CanvasBounds(item));
        drawn.roles.append(role);
    };
    add(nextButton, buttonRole);
    add(exitButtonOnDialogue, buttonRole);
    add(dialogueImageBGObj, pictureRole);
    add(dialogueText, wordsRole);
    for (const QQuickItem* tail : findChildren<QQuickItem*>("BubbleTail") + findChildren<QQuickItem*>("BubbleArrow"))
        add(tail, tailRole);
    if (Scene::IsActiveInScene(tutorialGirl)) {
        const QRectF guide = Scene::CanvasBounds(tutorialGirl);
        add(tutorialGirl, guideRole);
        for (const QRectF& core : CoreOf(guide)) {
            drawn.parts.append(core);
            drawn.roles.append(coreRole);
        }
    }
    const QVector2D half = Stage::Current().CanvasSize() / 2;
    Placer placer(QRectF(-half.x(), -half.y(), 2 * half.x(), 2 * half.y()), screenMargin, clearGap);
    // Read as the picture shows them: measuring moves no hand to where the next frame puts it.
    const PointingHand::AsDrawn still;
    KeepInSight(placer, measure ? measure() : QList<InSight>{}, std::nullopt);
    placer.Try(drawn);
    Placer::Placement now = placer.Best();
    // The hand chooses its own side when it comes, and is read where it is drawn.
    now.coversMust.removeIf([](const QString& name) { return name.startsWith(forTheHand); });
    now.coversShould.removeIf([](const QString& name) { return name.startsWith(forTheHand); });
    return now;
}

void DialogueBox::Apply(const Placer::Place& place) {
    placed = place;
    const int formAt = place.form / 1000;
    if (formAt < 0 || formAt >= int(forms.size())) return;
    const Form& form = forms[formAt];
    SizeBox({float(form.width), float(form.height)});
    SetPosition(shown->dialogueBoxPos * unit + QVector2D(place.anchor));
    // The arrow keeps pointing where it did; the canvas counts upwards, the bubble's own units downwards.
    const double canvasWidth = Scene::CanvasBounds(this).width();
    const double scale = canvasWidth > 0 ? width() / canvasWidth : 1;
    SetTailShift(QPointF(-place.anchor.x() * scale, place.anchor.y() * scale));
    const int stanceAt = place.form % 1000;
    SetIsArrowMirrored(false);
    if (shown->deactivateGirl || stanceAt >= int(stances.size())) return;
    const Stance& stance = stances[stanceAt];
    SetIsArrowMirrored(IsOnTheLeft(stance.corner) != IsOnTheLeft(shown->lumoPos));
    SetLumoCorner(stance.corner, stance.scale);
    const QRectF box = Scene::CanvasBounds(this);
    const QRectF wanted = GuideBeside(form, stance).translated(box.topLeft());
    const QRectF now = Scene::CanvasBounds(tutorialGirl);
    Scene::SetPosition(lumoRect, Scene::Position(lumoRect) + QVector2D(wanted.center() - now.center()));
    QList<QRectF> inSight = SeatBounds() + TableInfoBounds() + PileLabelBounds() + CornerButtonBounds() +
                            HandReachBounds() + PointedCardBounds() + TrumpSignBounds() + TrickBounds() +
                            ShownBounds(PartnerCards());
    AimTail(inSight);
}

void DialogueBox::SetLumoCorner(TUTORIAL_GIRL_PLACING corner, QVector2D scale) {
    Scene::SetScale(lumoRect, scale);
    const QVector2D at = CornerOf(corner);
    Scene::SetAnchorPoint(lumoRect, at);
    Scene::SetPivot(lumoRect, QVector2D(1, 1) - at);
    // The arrowed bubble is mirrored towards him.
    Scene::SetScale(dialogueBubbleBlueArrowedRect, QVector2D(1, 1) - 2 * at);
}

void DialogueBox::AimTail(const QList<QRectF>& inSight) {
    // Only the arrowed bubble has a tail that points at him.
    if (!Scene::IsActiveInScene(tutorialGirl) || bubble != EnumName(DIALOGUE_BUBBLE_TYPE::BLUE_ARROWED)) {
        SetIsTailAimed(false);
        return;
    }
    const QRectF box = Scene::CanvasBounds(this);
    const double scale = width() > 0 ? box.width() / width() : 1;
    // The buttons stand out of the bubble's right corners.
    QList<QRectF> buttons;
    for (const QQuickItem* button : QList<QQuickItem*>{nextButton, exitButtonOnDialogue}) {
        if (Scene::IsActiveInScene(button)) buttons.append(Scene::CanvasBounds(button));
    }
    const std::optional<TailAim> best = AimOfTheTail(box, scale, buttons, Scene::CanvasBounds(tutorialGirl), inSight);
    if (!best) {
        SetIsTailAimed(false);
        return;
    }
    // The arrowed frame is mirrored towards the guide, and counts downwards.
    const Stage& stage = Stage::Current();
    const QPointF at = dialogueBubbleBlueArrowedRect->mapFromScene(stage.CanvasToWindow(QVector2D(best->at)));
    const QPointF ahead =
        dialogueBubbleBlueArrowedRect->mapFromScene(stage.CanvasToWindow(QVector2D(best->at + best->way)));
    SetTailAt(at);
    SetTailTurn(qRadiansToDegrees(std::atan2(at.y() - ahead.y(), at.x() - ahead.x())));
    SetIsTailAimed(true);
}

void DialogueBox::MeasureWith(std::function<QList<InSight>()> measuring) {
    measure = std::move(measuring);
}

const Placer::Placement& DialogueBox::KeepClear() {
    Place();
    return placement;
}

void DialogueBox::FollowHand(PointingHand* pointingHand) {
    hand = pointingHand;
    if (!hand) return;
    hand->WhenTargetMoves([box = QPointer<DialogueBox>(this)] {
        if (box) box->KeepClear();
    });
    hand->KeepInSight([box = QPointer<const DialogueBox>(this)](const QQuickItem* target) {
        return box ? box->HandLeavesInSight(target) : PointingHand::Keeps();
    });
}

/// The hand that points at one of this box's buttons leaves the players' faces, the corners of the cards that I play
/// from, the trump's sign and the overlay's corner buttons in sight; the hand that points at a card leaves the corners
/// of the cards, the one it points at too, and the trump's sign in sight, and its fingertip keeps off the cards that
/// lie over it.
PointingHand::Keeps DialogueBox::HandLeavesInSight(const QQuickItem* target) const {
    PointingHand::Keeps keeps;
    const auto* card = qobject_cast<const CardActor*>(target);
    if (!isAncestorOf(target) && !card) return keeps;
    keeps.byGlove = CornerButtonBounds();
    // A result stands over the players and their cards.
    if (MenuManager::IsMenuShowing(Menus::GameResult)) return keeps;
    keeps.byGlove += PhotoBounds();
    for (const CardActor* held : MyCards() + PartnerCards()) {
        if (held && held->isVisible()) keeps.byGlove.append(CornerBounds(*held));
    }
    // The trump's sign tells the table what the words often speak of, wherever the hand points.
    keeps.byGlove += TrumpSignBounds();
    if (card) {
        // Nor does it come from behind the words that speak of the card, or their guide, where they rest while it
        // finds its own place; weighed with them, it keeps off them wherever they go.
        if (IsActiveSelf() && !isPlacing) keeps.byGlove.append(BubbleAndTail());
        if (IsActiveSelf() && !isPlacing && Scene::IsActiveInScene(tutorialGirl))
            keeps.byGlove.append(Scene::CanvasBounds(tutorialGirl));
        // Nor does its fingertip rest on the card's own corner.
        keeps.byTip = CardsOver(*card) + QList{CornerBounds(*card)};
    }
    return keeps;
}

QList<QRectF> DialogueBox::MyCornerBounds() {
    QList<QRectF> corners;
    for (const CardActor* card : MyCards()) corners.append(CornerBounds(*card));
    return corners;
}

QList<QRectF> DialogueBox::CardsOver(const CardActor& card) {
    const QRectF bounds = Scene::CanvasBounds(&card);
    QList<QRectF> over;
    for (const CardActor* other : MyCards() + PartnerCards()) {
        if (!other || other == &card || !other->isVisible()) continue;
        const QRectF otherBounds = Scene::CanvasBounds(other);
        if (otherBounds.intersects(bounds) && IsDrawnOver(*other, card)) over.append(otherBounds);
    }
    return over;
}

bool DialogueBox::PlaceAgain() {
    if (!IsActiveSelf() || !shown) return false;
    Show(Dialogue(*shown));
    return true;
}

void DialogueBox::Close() {
    shown.reset();
    placed.reset();
    placing.Stop();
    landing.Stop();
    resting.Stop();
    SetActive(false);
    dialogueImageInside->SetActive(false);
    Scene::SetActive(dialogueImageBGObj, false);
}

void DialogueBox::ShowImage(const Dialogue& dialogue) {
    if (!dialogue.imageSprite) return;
    Scene::SetActive(dialogue.isImageOutsideBox ? dialogueImageBGObj : dialogueImageInside, true);
    (dialogue.isImageOutsideBox ? dialogueImageOutside : dialogueImageInside)->SetSprite(dialogue.imageSprite);
}

void DialogueBox::SizeBox(QVector2D size) {
    // The text wraps to the width first, and only then knows its height.
    SetSize(size);
    Scene::ForceLayout(this);
    SetSize({size.x(), std::max(size.y(), neededHeight)});
}

QRectF DialogueBox::Bubble() const {
    QRectF bounds = Scene::CanvasBounds(this);
    if (Scene::IsActiveInScene(nextButton)) bounds |= Scene::CanvasBounds(nextButton);
    return bounds;
}

QRectF DialogueBox::BubbleAndTail() const {
    QRectF bounds = Bubble();
    for (const QQuickItem* tail : findChildren<QQuickItem*>("BubbleTail") + findChildren<QQuickItem*>("BubbleArrow")) {
        if (Scene::IsActiveInScene(tail)) bounds |= Scene::CanvasBounds(tail);
    }
    return bounds;
}

/// The bids' chooser also opens after the words about it show: the bubble, placed again then, keeps off it.
QQuickItem* DialogueBox::BidChoiceItem() {
    const BaseOfMenu* table = MenuManager::GetMenu(Menus::GameTable);
    return table ? table->findChild<QQuickItem*>("BidSelection") : nullptr;
}

/// So does the choice of the cards to put away.
QQuickItem* DialogueBox::DigInItem() {
    const BaseOfMenu* table = MenuManager::GetMenu(Menus::GameTable);
    return table ? table->findChild<QQuickItem*>("DigInSelection") : nullptr;
}

QQuickItem* DialogueBox::ChoiceItem() {
    const BaseOfMenu* table = MenuManager::GetMenu(Menus::GameTable);
    return table ? table->findChild<QQuickItem*>("SuitSelection") : nullptr;
}

/// A chooser or a seat's count comes up after the words about it show, and my partner's open hand sets out for another
/// layout after the words were placed beside it: they are placed again once what came up is laid out and the hand's
/// cards are on their way, which they then keep clear of as far as where the cards come to rest.
void DialogueBox::OnChoiceShown() {
    if (!IsActiveSelf() || !shown) return;
    placing.Stop();
    placing = StartCoroutine(PlaceOnceTheChoiceShows());
}

void DialogueBox::OnPartnerHandMoved() {
    if (!IsActiveSelf() || !shown) return;
    placing.Stop();
    placing = StartCoroutine(PlaceOnceLaidOut());
}

Routine DialogueBox::PlaceOnceTheChoiceShows() {
    // Its panel fades in: what it shows is weighed once it has come up whole.
    const double until = Clock::GameSeconds() + choiceFadeSeconds;
    do {
        co_await NextFrame();
    } while (Clock::GameSeconds() < until && !IsEveryChoiceUp());
    if (IsActiveSelf() && shown) Show(Dialogue(*shown));
}

bool DialogueBox::IsEveryChoiceUp() {
    for (const QQuickItem* chooser : {ChoiceItem(), BidChoiceItem(), DigInItem()}) {
        if (!chooser || !chooser->isVisible()) continue;
        for (const QQuickItem* panel : Descendants(chooser)) {
            const QString name = panel->objectName();
            if ((name == "ChoicePanel" || name == "DigInPanel") && panel->isVisible() && panel->opacity() < 1)
                return false;
        }
    }
    return true;
}

Routine DialogueBox::PlaceOnceLaidOut() {
    co_await NextFrame();
    if (IsActiveSelf() && shown) Show(Dialogue(*shown));
}

Routine DialogueBox::PlaceOnceTheTrickLies() {
    co_await WaitUntil(&DialogueBox::IsTrickAtRest);
    if (IsActiveSelf() && shown) Show(Dialogue(*shown));
}

Routine DialogueBox::PlaceOnceThePointedCardRests() {
    co_await WaitUntil([this] { return !IsPointedCardGliding(); });
    if (IsActiveSelf() && shown) Show(Dialogue(*shown));
}

bool DialogueBox::IsPointedCardGliding() const {
    const auto* card = hand ? qobject_cast<const CardActor*>(hand->Target()) : nullptr;
    return card && card->IsMoving() && IsHeld(*card);
}

bool DialogueBox::IsTrickAtRest() {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (!game || !game->GroundCards()) return true;
    const CardActors trick = game->GroundCards()->Items();
    return std::ranges::none_of(trick, [](const CardActor* card) { return card && card->IsMoving(); });
}

QList<QRectF> DialogueBox::SeatBounds() const {
    QList<QRectF> seats;
    GamePlayControl* table = GameManager::GamePlayControl();
    if (!table || !table->InspectorElements() || MenuManager::IsMenuShowing(Menus::GameResult)) return seats;
    const auto& players = table->InspectorElements()->allPlayers;
    // Once no one may bid any more every count comes up, the passers' too, whose bids read nothing until then.
    const bool isAuctionOver =
        std::ranges::none_of(players, [](const PlayerActor* seat) { return seat && seat->CanSelectBid; }) &&
        std::ranges::any_of(players, [](const PlayerActor* seat) { return seat && seat->TargetBidCount() > 0; });
    for (const PlayerActor* seat : players) {
        if (!seat || !seat->bgRect || !Scene::IsActiveInScene(seat->bgRect)) continue;
        seats.append(Scene::CanvasBounds(seat->bgRect));
        // The tricks a player has taken are counted beside the photo, from a moment after the bids are known. Each is
        // kept apart: the corner between the two shows the felt.
        const auto* tricks = seat->findChild<QQuickItem*>("Tricks");
        if (tricks && (Scene::IsActiveInScene(tricks) || seat->TargetBidCount() > 0 || isAuctionOver))
            seats.append(Scene::CanvasBounds(tricks));
    }
    return seats;
}

QList<QQuickItem*> DialogueBox::TrickCounts() {
    QList<QQuickItem*> counts;
    GamePlayControl* table = GameManager::GamePlayControl();
    if (!table || !table->InspectorElements()) return counts;
    for (const PlayerActor* seat : table->InspectorElements()->allPlayers) {
        if (auto* tricks = seat ? seat->findChild<QQuickItem*>("Tricks") : nullptr) counts.append(tricks);
    }
    return counts;
}

QList<QRectF> DialogueBox::PhotoBounds() const {
    QList<QRectF> photos;
    GamePlayControl* table = GameManager::GamePlayControl();
    if (!table || !table->InspectorElements()) return photos;
    for (const PlayerActor* seat : table->InspectorElements()->allPlayers) {
        const QQuickItem* photo = seat ? seat->Photo() : nullptr;
        if (photo && Scene::IsActiveInScene(photo)) photos.append(Scene::CanvasBounds(photo));
    }
    return photos;
}

QList<QRectF> DialogueBox::TableInfoBounds() const {
    QList<QRectF> info;
    const BaseOfMenu* table = MenuManager::GetMenu(Menus::GameTable);
    if (!table || MenuManager::IsMenuShowing(Menus::GameResult)) return info;
    for (const GameHudInfo* hud : table->findChildren<GameHudInfo*>()) {
        if (!Scene::IsActiveInScene(hud)) continue;
        info.append(Scene::CanvasBounds(hud));
        const auto* scores = hud->findChild<QQuickItem*>("ScoreStrip");
        if (scores && Scene::IsActiveInScene(scores)) info.append(Scene::CanvasBounds(scores));
    }
    return info;
}

QList<QRectF> DialogueBox::TrickBounds() {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (!game || !game->GroundCards() || MenuManager::IsMenuShowing(Menus::GameResult)) return {};
    return ShownBounds(game->GroundCards()->Items());
}

QList<QRectF> DialogueBox::TrumpSignBounds() {
    const BaseOfMenu* table = MenuManager::GetMenu(Menus::GameTable);
    const auto* rest = table ? table->findChild<QQuickItem*>("TrumpRest") : nullptr;
    if (!rest || !Scene::IsActiveInScene(rest) || MenuManager::IsMenuShowing(Menus::GameResult)) return {};
    return {Scene::CanvasBounds(rest)};
}

QList<QRectF> DialogueBox::PileLabelBounds() const {
    const QQuickItem* label = parentItem() ? parentItem()->findChild<QQuickItem*>("PileInfo") : nullptr;
    if (!label || !Scene::IsActiveInScene(label)) return {};
    return {Scene::CanvasBounds(label)};
}

QList<QRectF> DialogueBox::CornerButtonBounds() const {
    QList<QRectF> buttons;
    for (const char* name : {"TutorialMenu", "TutorialExit"}) {
        const QQuickItem* button = parentItem() ? parentItem()->findChild<QQuickItem*>(name) : nullptr;
        if (button && Scene::IsActiveInScene(button)) buttons.append(Scene::CanvasBounds(button));
    }
    return buttons;
}

QList<QRectF> DialogueBox::HoleBounds() const {
    const QQuickItem* hole = parentItem() ? parentItem()->findChild<QQuickItem*>("TutorialHole") : nullptr;
    if (!hole || !Scene::IsActiveInScene(hole)) return {};
    return {Scene::CanvasBounds(hole)};
}

QList<QRectF> DialogueBox::HandReachBounds() const {
    // A hand that drags a tile takes its whole way.
    if (hand && !hand->TravelPoints().isEmpty()) return hand->WayBounds();
    if (!hand || !hand->Target() || isAncestorOf(hand->Target())) return {};
    const QRectF glove = hand->DrawnBounds();
    if (glove.isNull()) return {};
    const auto* card = qobject_cast<const CardActor*>(hand->Target());
    if (!card) return {glove};
    // The hand goes along with its card, its fingertip on the same point of the card's rim.
    QList<QRectF> reach;
    for (const QPointF move : RestAndRaise(*card, Scene::CanvasPosition(hand).toPointF()))
        reach.append(glove.translated(move));
    return reach;
}

std::optional<Placer::Floater::Companion> DialogueBox::HandsWays() const {
    const QQuickItem* target = hand ? hand->Target() : nullptr;
    // The hand is weighed with the words on a card that lies still. While the card glides to its place in a hand, and
    // grows or closes up with it, the hand keeps to the point of its rim that it took, and the words keep off its way
    // as drawn, as far as where the card comes to rest; once it rests, both are weighed again.
    if (!target || isAncestorOf(target) || !Scene::IsActiveInScene(target) || !hand->TravelPoints().isEmpty() ||
        IsPointedCardGliding())
        return std::nullopt;
    // A hand on a card keeps off the words, the bubble and the guide, where it rests and where a first touch raises
    // the card; any other off the bubble, its words and the guide's medallion.
    const auto* card = qobject_cast<const CardActor*>(target);
    Placer::Floater::Companion ways{.keepsOff = card ? everyRole + QStringList{wordsRole}
                                                     : bubbleRoles + QStringList{coreRole, wordsRole}};
    // It is weighed against what it leaves in sight where its card lies, or will once it has glided there: at rest,
    // or raised by a first touch, and is weighed again once the card comes to rest at the other place; the words keep
    // off it at both.
    const QList<QPointF> moves = card ? RestAndRaise(*card) : QList<QPointF>{QPointF()};
    const qsizetype lies =
        moves.size() > 1 && std::hypot(moves[1].x(), moves[1].y()) < std::hypot(moves[0].x(), moves[0].y()) ? 1 : 0;
    for (Placer::Place way : hand->Ways()) {
        const QRectF glove = way.body;
        way.body.translate(moves[lies]);
        for (QRectF& part : way.parts) part.translate(moves[lies]);
        for (qsizetype at = 0; at < moves.size(); ++at) {
            if (at == lies) continue;
            way.parts.append(glove.translated(moves[at]));
            way.roles.append(otherPlaceRole);
        }
        ways.ways.append(way);
    }
    // Of them, those that hide nothing that the hand leaves in sight, or else the one that hides the least, which the
    // words choose among where they rest. The hand has weighed where they lie on the screen: the words weigh only
    // where they keep off them, within the margin that they keep from the screen's edges.
    ways.ways = hand->Cheapest(ways.ways, this);
    const QVector2D half = Stage::Current().CanvasSize() / 2;
    const QRectF inside(-half.x() + screenMargin, -half.y() + screenMargin, 2 * (half.x() - screenMargin),
                        2 * (half.y() - screenMargin));
    for (Placer::Place& way : ways.ways) {
        way.body = way.body.intersected(inside);
        for (QRectF& part : way.parts) part = part.intersected(inside);
    }
    if (ways.ways.isEmpty()) return std::nullopt;
    return ways;
}

QList<QRectF> DialogueBox::PointedCardBounds() const {
    const auto* card = hand ? qobject_cast<const CardActor*>(hand->Target()) : nullptr;
    if (!card || !card->isVisible()) return {};
    QList<QRectF> places;
    for (const QPointF move : RestAndRaise(*card)) places.append(Scene::CanvasBounds(card).translated(move));
    return places;
}

CardActors DialogueBox::PartnerCards() {
    const auto* game = dynamic_cast<const batak::BatakGamePaired*>(GamePlayControl::CurrentGame());
    return game ? game->OpenHandCards() : CardActors();
}

CardActors DialogueBox::MyCards() {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (!dynamic_cast<const batak::BatakGame*>(game)) return {};
    const CardActors partners = PartnerCards();
    CardActors mine;
    for (CardActor* card : game->PlayableCards()) {
        // My partner's open hand lies across the table.
        if (card && card->isVisible() && !partners.contains(card) && Scene::CanvasBounds(card).center().y() < 0)
            mine.append(card);
    }
    return mine;
}

void DialogueBox::ChangeBubble(DIALOGUE_BUBBLE_TYPE type) {
    SetBubble(EnumName(type));
    if (type != DIALOGUE_BUBBLE_TYPE::BLUE) SetIsBold(type == DIALOGUE_BUBBLE_TYPE::BLUE_ARROWED);
}

void DialogueBox::ChangeArrow(ARROW_DIRECTION direction, DIALOGUE_BUBBLE_TYPE bubbleType) {
    // A direction that the enum does not name points left.
    const QString side = EnumName(EnumFromInt<ARROW_DIRECTION>(int(direction)).value_or(ARROW_DIRECTION::LEFT));
    if (bubbleType == DIALOGUE_BUBBLE_TYPE::WHITE) {
        SetWhiteArrow(side);
    } else {
        SetBlueArrow(side);
    }
}

void DialogueBox::SetPose(TUTORIAL_GIRL_POSE pose) {
    const auto found = std::ranges::find(girlWithPoses, pose, &GirlWithPose::pose);
    tutorialGirl->SetSprite((found == girlWithPoses.end() ? girlWithPoses.first() : *found)->img);
}

}  // namespace tessel::tutorials
