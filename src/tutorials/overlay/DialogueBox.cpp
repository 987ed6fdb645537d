#include "tutorials/overlay/DialogueBox.h"

#include <set>

#include "app/GameManager.h"
#include "games/batak_pisti/batak/BatakGamePaired.h"
#include "platform/scene/Stage.h"
#include "platform/system/Error.h"
#include "table/cards/CardActor.h"
#include "table/cards/Deck.h"
#include "table/game/GamePlayControl.h"
#include "table/info/GameHudInfo.h"
#include "table/layouts/GameInspectorElements.h"
#include "table/seats/PlayerActor.h"
#include "tutorials/overlay/PointingHand.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::tutorials {
namespace {

constexpr float unit = Dialogue::canvasUnitsPerScriptUnit;
constexpr double screenMargin = 6;
constexpr double tailRoom = 10;
/// How far the guide's middle may be above the bubble's, or below it where he stands level with it.
constexpr double mostLumoRise = 28;
/// The side seats' photos stand within 112 units of the screen's edges, whatever its shape.
constexpr double sideSeatRoom = 120;
/// How far the guide keeps from a seat that the script's place for him is over.
constexpr double seatGap = 4;
/// How far the next button, which stands out of the bubble's right edge, keeps from a seat on the right.
constexpr double buttonSeatGap = 12;
/// A bubble narrowed to stay between the side seats keeps at least this width.
constexpr double leastBoxWidth = 300;
/// How far a bubble keeps above the player's own cards.
constexpr double handGap = 4;
/// How far the bubble and the guide keep from what they must leave in sight.
constexpr double clearGap = 6;
/// The guide's round medallion is this share of his picture's width across.
constexpr double medallionShare = 0.4;
/// How far above my cards' upper edge the one to play rises and the hand pointing at it reaches.
constexpr double pointedCardReach = 120;
/// How far down and across a card its corner index, the rank over the suit, reaches, as shares of its height and width.
constexpr double cornerIndexDepth = 0.39;
constexpr double cornerIndexWidth = 0.3;
/// How far the bubble over my cards keeps below their corners: the index has a margin of its own.
constexpr double cornerGap = 2;
/// The guide's size beside a small bubble in the lessons.
constexpr float smallLumoScale = 0.75f;
/// The bubble's rounded corners, and the tail's half width where it leaves the bubble's rim, in the bubble's own units,
/// as the template draws them. The tail's picture reaches from this far out of the rim, past its tip, to this far in,
/// and is this wide.
constexpr double bubbleCornerRadius = 20;
constexpr double tailHalfBase = 8;
constexpr double tailLength = 24;
constexpr double tailDepth = 6;
constexpr double tailWidth = 24;
/// How far the tail's tip, which is this far out of the rim, may end from the guide's picture and from his medallion:
/// the layouts' corner puts his medallion about as far.
constexpr double tailTip = 21;
constexpr double tailReach = 20;
constexpr double tailReachToMedallion = 42;
/// How far the tail may lean from straight out of the bubble's rim, in degrees.
constexpr double mostTailLean = 55;
/// How far apart the tail's places along the rim, and the guide's places beside the bubble, are tried.
constexpr double tailStep = 2;

/// The middle of the guide's medallion, a little below his picture's.
QPointF MedallionCentre(const QRectF& guide) {
    // The canvas counts upwards: a rectangle's bottom is its upper edge.
    return {guide.center().x(), guide.bottom() - 0.5125 * guide.height()};
}

/// The shelf on which the guide's medallion stands, across the foot of his picture.
QRectF ShelfOf(const QRectF& guide) {
    return {guide.left() + 0.15 * guide.width(), guide.bottom() - 0.97 * guide.height(), 0.7 * guide.width(),
            0.1 * guide.height()};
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

/// How far `point` lies from `rect`, 0 inside it.
double DistanceTo(const QRectF& rect, QPointF point) {
    const double dx = std::max({0.0, rect.left() - point.x(), point.x() - rect.right()});
    const double dy = std::max({0.0, rect.top() - point.y(), point.y() - rect.bottom()});
    return std::hypot(dx, dy);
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

/// The shift that brings the span from `low` to `high` between `least` and `most`.
float ShiftBetween(double low, double high, double least, double most) {
    return float(std::max(0.0, least - low) - std::max(0.0, high - most));
}

/// The shift that brings the span from `low` to `high` within `reach` of zero.
float ShiftInto(double low, double high, double reach) {
    return ShiftBetween(low, high, -reach, reach);
}

/// The shortest move across by one of `shifts`, up or down by one of `rises` or not at all, that `fits`.
template <class Fits>
std::optional<QPointF> ShortestMoveAcross(const std::vector<double>& shifts, const std::vector<double>& rises,
                                          Fits fits) {
    // Each move once, where it first comes, with its length worked out once: there are thousands of them.
    std::vector<std::pair<double, QPointF>> moves;
    std::set<std::pair<double, double>> seen;
    const auto add = [&](double shift, double rise) {
        if (seen.insert({shift, rise}).second) moves.emplace_back(std::hypot(shift, rise), QPointF(shift, rise));
    };
    for (const double shift : shifts) {
        if (shift == 0) continue;
        add(shift, 0);
        for (const double rise : rises) add(shift, rise);
    }
    std::ranges::stable_sort(moves, {}, &std::pair<double, QPointF>::first);
    const auto found = std::ranges::find_if(moves, fits, &std::pair<double, QPointF>::second);
    return found == moves.end() ? std::nullopt : std::optional(found->second);
}

/// The moves across the canvas that take a card in my hand or my partner's open hand from where it is now to where it
/// rests there and to where a first touch raises it; any other card stays, as a card on the table does.
QList<QPointF> RestAndRaise(const CardActor& card) {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    const auto* paired = dynamic_cast<const batak::BatakGamePaired*>(game);
    const auto holds = [&card](const CardActors& cards) { return std::ranges::find(cards, &card) != cards.end(); };
    const bool isHeld = game && (holds(game->PlayableCards()) || (paired && holds(paired->OpenHandCards())));
    const std::optional<QVector2D> rest = card.RestingPosition();
    if (!isHeld || !rest) return {QPointF()};
    const QVector2D now = Scene::Position(&card);
    // Its hand's own units may be larger or smaller than the canvas's.
    const QVector2D canvasUp = Scene::CanvasToPosition(&card, Scene::CanvasPosition(&card) + QVector2D(0, 1)) - now;
    const float scale = canvasUp.length() > 0 ? 1 / canvasUp.length() : 1;
    return {((*rest - now) * scale).toPointF(), ((*rest + card.SelectionShift() - now) * scale).toPointF()};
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

/// Whether `part` lies within `reach` of the screen's middle and covers none of `things`.
bool IsClearOnScreen(const QRectF& part, QVector2D reach, const QList<QRectF>& things) {
    return part.left() >= -reach.x() && part.right() <= reach.x() && part.top() >= -reach.y() &&
           part.bottom() <= reach.y() &&
           std::ranges::none_of(things, [&part](const QRectF& thing) { return thing.intersects(part); });
}

/// The dialogue with the guide at the bubble's other end.
Dialogue Across(const Dialogue& dialogue) {
    Dialogue across = dialogue;
    switch (dialogue.lumoPos) {
        case TUTORIAL_GIRL_PLACING::TOP_LEFT: across.lumoPos = TUTORIAL_GIRL_PLACING::TOP_RIGHT; break;
        case TUTORIAL_GIRL_PLACING::TOP_RIGHT: across.lumoPos = TUTORIAL_GIRL_PLACING::TOP_LEFT; break;
        case TUTORIAL_GIRL_PLACING::BOTTOM_LEFT: across.lumoPos = TUTORIAL_GIRL_PLACING::BOTTOM_RIGHT; break;
        case TUTORIAL_GIRL_PLACING::BOTTOM_RIGHT: across.lumoPos = TUTORIAL_GIRL_PLACING::BOTTOM_LEFT; break;
    }
    across.lumoClosenessVec.setX(-dialogue.lumoClosenessVec.x());
    return across;
}

}  // namespace

void DialogueBox::Show(const Dialogue& dialogue) {
    SetActive(true);
    shown = dialogue;
    if (auto* paired = dynamic_cast<batak::BatakGamePaired*>(GamePlayControl::CurrentGame()))
        paired->OnOpenHandMoved.AddListener(this, &DialogueBox::OnPartnerHandMoved);
    if (QQuickItem* choice = ChoiceItem())
        connect(choice, &QQuickItem::visibleChanged, this, &DialogueBox::OnChoiceShown, Qt::UniqueConnection);
    if (QQuickItem* bids = BidChoiceItem())
        connect(bids, &QQuickItem::visibleChanged, this, &DialogueBox::OnChoiceShown, Qt::UniqueConnection);
    if (QQuickItem* digIn = DigInItem())
        connect(digIn, &QQuickItem::visibleChanged, this, &DialogueBox::OnChoiceShown, Qt::UniqueConnection);
    keptClear.clear();
    wordsKeptClear.clear();
    // The tail is turned to the guide once he and the bubble have found their places.
    SetIsTailAimed(false);
    nextButton->SetActive(dialogue.isNextButtonActive);
    Scene::SetActive(lumoRect, !dialogue.deactivateGirl);
    dialogueText->SetProperties(dialogue.dialogueTextKey);
    ShowImage(dialogue);
    // Over a result the guide stands level with the bubble. Where the script's place for him is over a player, the
    // bubble and he move in between the side seats, and failing that he stands level with it.
    const bool isOverResult = MenuManager::IsMenuShowing(Menus::GameResult);
    const auto placeAll = [&] {
        Place(dialogue, isOverResult, false);
        if (dialogue.deactivateGirl) return;
        if (IsGuideOverASeat() && (!Place(dialogue, isOverResult, true) || IsGuideOverASeat()))
            Place(dialogue, true, false);
        if (isOverResult) KeepLumoAboveResult();
        KeepLumoBelowTableInfo();
        if (IsGuideOverTableInfo()) StandOnTheOtherSide(dialogue, PileLabelBounds(), true);
        // The trick's label stands beside the seat that took it, over my seat where my cards leave no room beside it.
        // Failing his other side, he rises off it beside his bubble.
        if (IsGuideOver(PileLabelBounds()) && !StandOnTheOtherSide(dialogue, PileLabelBounds(), false))
            RiseOffTheHand(SeatBounds() + TableInfoBounds() + TrumpSignBounds(), PileLabelBounds());
        KeepLumoOffPartnerCards(dialogue);
        KeepLumoOffTrumpSign(dialogue);
    };
    placeAll();
    if (!dialogue.deactivateGirl && !KeepLumoOffChoice(dialogue)) placeAll();
    // A result stands over the players.
    if (!isOverResult) KeepBubbleOffSeats();
    if (!isOverResult && !dialogue.deactivateGirl) KeepLumoOffMyCorners();
    FaceTheGuide();
}

/// The layouts put the guide at the bubble's corner, often well below it, and the passes before move him further off
/// what he must leave in sight: the tail leaves the bubble where it is nearest to him and points at him. Where it still
/// ends short of him he comes up or down beside the bubble, as little as it takes, to where he covers none of what he
/// leaves in sight, and else stays.
void DialogueBox::FaceTheGuide() {
    // Only the arrowed bubble has a tail that points at him.
    if (!shown || shown->deactivateGirl || !Scene::IsActiveInScene(tutorialGirl) ||
        bubble != EnumName(DIALOGUE_BUBBLE_TYPE::BLUE_ARROWED)) {
        SetIsTailAimed(false);
        return;
    }
    QList<QRectF> inSight = SeatBounds() + TableInfoBounds() + ChooserPanelBounds() + PileLabelBounds() +
                            CornerButtonBounds() + HandReachBounds() + PointedCardBounds() + TrumpSignBounds();
    // The tail may lie over my own cards where the bubble does, not over the others.
    QList<QRectF> tailInSight = inSight;
    if (const TurnBasedGame* game = GamePlayControl::CurrentGame()) {
        CardActors cards = PartnerCards();
        if (game->GroundCards()) cards += game->GroundCards()->Items();
        for (const CardActor* card : cards) {
            if (card && card->isVisible()) tailInSight.append(Scene::CanvasBounds(card));
        }
    }
    if (AimTail(tailInSight)) return;
    inSight.append(Bubble());
    for (const QQuickItem* part : QList<QQuickItem*>{exitButtonOnDialogue, dialogueImageBGObj}) {
        if (Scene::IsActiveInScene(part)) inSight.append(Scene::CanvasBounds(part));
    }
    const QVector2D place = Scene::Position(lumoRect);
    const double toMiddle = Scene::CanvasBounds(this).center().y() - Scene::CanvasBounds(tutorialGirl).center().y();
    for (double rise = tailStep; rise <= std::abs(toMiddle); rise += tailStep) {
        Scene::SetPosition(lumoRect, place + QVector2D(0, float(std::copysign(rise, toMiddle))));
        if (IsGuideInSight(inSight) && AimTail(tailInSight)) return;
    }
    Scene::SetPosition(lumoRect, place);
    AimTail(tailInSight);
}

bool DialogueBox::AimTail(const QList<QRectF>& inSight) {
    const QRectF box = Scene::CanvasBounds(this);
    const double scale = width() > 0 ? box.width() / width() : 1;
    const double halfBase = tailHalfBase * scale;
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    const QPointF medallion = MedallionCentre(guide);
    // The buttons stand out of the bubble's right corners.
    QList<QRectF> buttons;
    for (const QQuickItem* button : QList<QQuickItem*>{nextButton, exitButtonOnDialogue}) {
        if (Scene::IsActiveInScene(button))
            buttons.append(Scene::CanvasBounds(button).adjusted(-halfBase, -halfBase, halfBase, halfBase));
    }
    struct Aim {
        QPointF at, way;
        double distance = 0;
        bool isClear = false;
    };
    std::optional<Aim> best;
    const double leastLean = std::cos(qDegreesToRadians(mostTailLean));
    for (const RimPlace& place : RimOf(box, bubbleCornerRadius * scale, tailStep)) {
        const QPointF toGuide = medallion - place.at;
        const double distance = std::hypot(toGuide.x(), toGuide.y());
        if (distance <= 0 || QPointF::dotProduct(toGuide, place.out) < leastLean * distance ||
            std::ranges::any_of(buttons, [&place](const QRectF& button) { return button.contains(place.at); }))
            continue;
        const QPointF way = toGuide / distance;
        const QRectF reach = TailBounds(place.at, way, scale);
        const bool isClear =
            std::ranges::none_of(inSight, [&reach](const QRectF& thing) { return thing.intersects(reach); });
        if (!best || isClear > best->isClear || (isClear == best->isClear && distance < best->distance))
            best = Aim{place.at, way, distance, isClear};
    }
    if (!best) {
        SetIsTailAimed(false);
        return false;
    }
    // The arrowed frame is mirrored towards the guide, and counts downwards.
    const Stage& stage = Stage::Current();
    const QPointF at = dialogueBubbleBlueArrowedRect->mapFromScene(stage.CanvasToWindow(QVector2D(best->at)));
    const QPointF ahead =
        dialogueBubbleBlueArrowedRect->mapFromScene(stage.CanvasToWindow(QVector2D(best->at + best->way)));
    SetTailAt(at);
    SetTailTurn(qRadiansToDegrees(std::atan2(at.y() - ahead.y(), at.x() - ahead.x())));
    SetIsTailAimed(true);
    const QPointF tip = best->at + best->way * tailTip * scale;
    const QPointF toMedallion = medallion - tip;
    return DistanceTo(guide, tip) <= tailReach &&
           std::hypot(toMedallion.x(), toMedallion.y()) - medallionShare * guide.width() <= tailReachToMedallion;
}

/// The words often speak of what the others bid and of the scores, so the bubble, its tail and the picture above it
/// too, leave the players' photos, names and bids and the table's information in sight; and of the trick, so they
/// leave its cards whole, and with them the light that a step puts around them: it moves, with the guide and the
/// picture, to the nearest place where none of them covers a player, a card, the table's information, a chooser or
/// the overlay's buttons, up or down where that is enough and else sideways too, and stays where it is where the
/// screen has no such place.
void DialogueBox::KeepBubbleOffSeats() {
    const QList<QRectF> seats = SeatBounds();
    const QList<QRectF> info = TableInfoBounds();
    const QList<QRectF> trick = TrickBounds();
    const QRectF bubble = BubbleAndTail();
    const QList<QRectF> shownParts = QList{bubble} + PictureBounds();
    const auto isUnderBubble = [&shownParts](const QRectF& thing) {
        return std::ranges::any_of(shownParts, [&thing](const QRectF& part) { return part.intersects(thing); });
    };
    // The bubble, its button and its tail are taken one by one for the trick: the corner between them shows the felt.
    const QList<QRectF> eachPart = ShownParts();
    const auto isUnderAPart = [&eachPart](const QRectF& thing) {
        return std::ranges::any_of(eachPart, [&thing](const QRectF& part) { return part.intersects(thing); });
    };
    const QList<QRectF> handReach = HandReachBounds();
    const QList<QRectF> pointedCard = PointedCardBounds();
    const QRectF guide = Scene::IsActiveInScene(tutorialGirl) ? Scene::CanvasBounds(tutorialGirl) : QRectF();
    const bool isInTheWay = std::ranges::any_of(seats, isUnderBubble) || std::ranges::any_of(info, isUnderBubble) ||
                            std::ranges::any_of(trick, isUnderAPart) || IsInTheHandsWay(handReach, pointedCard);
    // The hand comes to the next button a moment after the words, and may find no place there that leaves the words,
    // the players' faces and the cards' corners in sight.
    if (!isInTheWay && !IsNextHandInTheWay()) return;
    QList<QRectF> inSight = seats + info + ChoiceBounds() + DigInBounds() + CornerButtonBounds() + handReach +
                            pointedCard + TrumpSignBounds();
    if (const TurnBasedGame* game = GamePlayControl::CurrentGame()) {
        CardActors cards = game->PlayableCards() + PartnerCards();
        if (game->GroundCards()) cards += game->GroundCards()->Items();
        for (const CardActor* card : cards) {
            if (card && card->isVisible()) inSight.append(Scene::CanvasBounds(card));
        }
    }
    // Where the bids' chooser stands too close below the player, the bubble may lie over the chooser's title, never
    // over its buttons.
    QRectF bidPanel, bidButtons;
    if (const QQuickItem* bids = BidChoiceItem(); bids && Scene::IsActiveInScene(bids)) {
        for (const QQuickItem* item : bids->findChildren<QQuickItem*>()) {
            const QString name = item->objectName();
            if (!Scene::IsActiveInScene(item)) continue;
            if (name == "ChoicePanel") bidPanel = Scene::CanvasBounds(item);
            if (name.startsWith("Bid") || name == "Pass" || name == "Ok") bidButtons |= Scene::CanvasBounds(item);
        }
    }
    const QList<QRectF> wholeChooser = bidPanel.isNull() ? inSight : inSight + QList{bidPanel};
    const QList<QRectF> chooserButtons = bidButtons.isNull() ? inSight : inSight + QList{bidButtons};
    // A place clear of the whole chooser comes first, even a little further off. Off to a side, the bubble could
    // come down to my cards, where the one to play rises and the hand comes to point at it from above.
    const QList<QRectF> handRoom = MyHandRoom();
    // Where the guide beside it would come down onto my cards, he may stand level with it instead.
    // Failing that too, the bubble gives up its width and stands anywhere on the screen with the guide level with it,
    // on its side or the other.
    const auto moves = [&] {
        return std::ranges::any_of(QList{wholeChooser, chooserButtons},
                                   [&](const QList<QRectF>& clear) {
                                       return MoveBubbleClearOf(clear, false) ||
                                              MoveBubbleClearOf(clear + handRoom, true);
                                   }) ||
               MoveBubbleWithGuideLevel(chooserButtons) || MoveNarrowedClearOf(chooserButtons + handRoom);
    };
    // Where the top of a narrow table leaves no room beside the player across, the words speak from the lower half of
    // my cards, below their corners, with the guide level beside them.
    const auto overMyCards = [&] {
        return MoveOverMyCards(seats + info + CornerButtonBounds() + PileLabelBounds() + TrumpSignBounds() + handReach);
    };
    // The glove that comes below the next button moves along, so that the hand finds its place there clear. Where no
    // place on the screen leaves it so and the bubble is in the way itself, it moves without the glove, and over my
    // cards where the place found leaves the hand no place but on the words, a face or a card's corner.
    const bool isMovedWithGlove = TakeTheGloveAlong(HandPosition::BOTTOM) && moves();
    glove = QRectF();
    const Placement unmoved = Placed();
    if (!isMovedWithGlove && isInTheWay && !moves()) {
        overMyCards();
    } else if (!isMovedWithGlove && isInTheWay && IsNextHandInTheWay()) {
        const Placement found = Placed();
        PutBack(unmoved);
        if (!overMyCards() || IsNextHandInTheWay()) PutBack(found);
    }
    GuideOffTheHand(inSight, handReach + pointedCard, guide);
}

void DialogueBox::GuideOffTheHand(const QList<QRectF>& inSight, const QList<QRectF>& handAndCard, const QRectF& guide) {
    // Where the bubble found no such place, or its guide still stands in the hand's way, he stands on its other side,
    // and else higher beside it.
    const QRectF standing = Scene::CanvasBounds(tutorialGirl);
    if (shown && !guide.isNull() &&
        std::ranges::any_of(handAndCard, [&standing](const QRectF& thing) { return thing.intersects(standing); }) &&
        !StandOnTheOtherSide(*shown, PileLabelBounds() + handAndCard, true))
        RiseOffTheHand(inSight, handAndCard);
}

// The hand comes to show what the words speak of: neither the bubble nor the guide stands in its way, nor the guide on
// the card that it points at.
bool DialogueBox::IsInTheHandsWay() const {
    return IsInTheHandsWay(HandReachBounds(), PointedCardBounds());
}

bool DialogueBox::IsInTheHandsWay(const QList<QRectF>& handReach, const QList<QRectF>& pointedCard) const {
    const QRectF bubble = BubbleAndTail();
    const QRectF guide = Scene::IsActiveInScene(tutorialGirl) ? Scene::CanvasBounds(tutorialGirl) : QRectF();
    const auto isUnderGuide = [&guide](const QRectF& thing) { return !guide.isNull() && thing.intersects(guide); };
    return std::ranges::any_of(handReach, [&bubble](const QRectF& thing) { return thing.intersects(bubble); }) ||
           std::ranges::any_of(handReach + pointedCard, isUnderGuide);
}

/// Raises the guide beside his bubble off the hand and its card, as far as he may stand above the bubble, and the
/// bubble with him where that is not enough and its room above lets it; where he would then cover one of `inSight`,
/// both stay.
void DialogueBox::RiseOffTheHand(const QList<QRectF>& inSight, const QList<QRectF>& handAndCard) {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    double rise = 0;
    for (const QRectF& thing : handAndCard) {
        // The canvas counts upwards: a rectangle's bottom is its upper edge.
        if (thing.intersects(guide)) rise = std::max(rise, thing.bottom() + clearGap - guide.top());
    }
    if (rise <= 0) return;
    const double besideBubble = Scene::CanvasBounds(this).center().y() + mostLumoRise - guide.center().y();
    const float bubbleRise = float(std::max(0.0, rise - std::max(0.0, besideBubble)));
    const QVector2D boxPlace = Position(), guidePlace = Scene::Position(lumoRect);
    // The guide stands in the bubble's corner, so he goes along with it.
    SetPosition(boxPlace + QVector2D(0, bubbleRise));
    Scene::SetPosition(lumoRect, guidePlace + QVector2D(0, float(rise) - bubbleRise));
    QList<QRectF> parts{BubbleAndTail()};
    for (const QQuickItem* part : QList<QQuickItem*>{exitButtonOnDialogue, dialogueImageBGObj}) {
        if (Scene::IsActiveInScene(part)) parts.append(Scene::CanvasBounds(part));
    }
    const double top = Stage::Current().CanvasSize().y() / 2.0 - screenMargin;
    const auto isClear = [&](const QRectF& part) {
        return part.bottom() <= top &&
               std::ranges::none_of(inSight, [&part](const QRectF& thing) { return thing.intersects(part); });
    };
    if (std::ranges::all_of(parts, isClear) && IsGuideInSight(inSight + PileLabelBounds())) return;
    SetPosition(boxPlace);
    Scene::SetPosition(lumoRect, guidePlace);
}

/// Moves the bubble, with the guide beside it, to the nearest place where neither covers any of `inSight`: up or down,
/// or also sideways where `isSideways`. Where the guide would come down onto one of them he keeps his place, as long as
/// he still stands beside the bubble. False where no such place is on the screen.
bool DialogueBox::MoveBubbleClearOf(const QList<QRectF>& inSight, bool isSideways) {
    const QRectF bubble = BubbleAndTail();
    QList<QRectF> parts{bubble};
    for (const QQuickItem* part : QList<QQuickItem*>{tutorialGirl, exitButtonOnDialogue, dialogueImageBGObj}) {
        if (Scene::IsActiveInScene(part)) parts.append(Scene::CanvasBounds(part));
    }
    parts += MovingGlove();
    // The canvas counts upwards: a rectangle's top is its lower edge.
    std::vector<double> rises, shifts;
    for (const QRectF& thing : inSight) {
        for (const QRectF& part : parts) {
            rises.push_back(thing.top() - clearGap - part.bottom());
            rises.push_back(thing.bottom() + clearGap - part.top());
            shifts.push_back(thing.left() - clearGap - part.right());
            shifts.push_back(thing.right() + clearGap - part.left());
        }
    }
    std::ranges::stable_sort(rises, {}, [](double rise) { return std::abs(rise); });
    const QVector2D reach = Stage::Current().CanvasSize() / 2 - QVector2D(screenMargin, screenMargin);
    const auto fits = [&](QPointF move) {
        return std::ranges::all_of(parts, [&](const QRectF& part) {
            const QRectF moved = part.translated(move);
            return moved.top() >= -reach.y() && moved.bottom() <= reach.y() &&
                   (move.x() == 0 || (moved.left() >= -reach.x() && moved.right() <= reach.x())) &&
                   std::ranges::none_of(inSight, [&moved](const QRectF& thing) { return thing.intersects(moved); });
        });
    };
    if (isSideways) {
        const std::optional<QPointF> move = ShortestMoveAcross(shifts, rises, fits);
        if (!move) return false;
        SetPosition(Position() + QVector2D(*move));
        // The arrow keeps pointing where it did; the bubble's own units count as the canvas's across.
        const double canvasWidth = Scene::CanvasBounds(this).width();
        SetTailShift(tailShift - QPointF(move->x() * (canvasWidth > 0 ? width() / canvasWidth : 1), 0));
        return true;
    }
    const auto fitsAt = [&fits](double rise) { return fits(QPointF(0, rise)); };
    if (const auto found = std::ranges::find_if(rises, fitsAt); found != rises.end()) {
        SetPosition(Position() + QVector2D(0, float(*found)));
        return true;
    }
    if (parts.size() < 2 || parts[1] != Scene::CanvasBounds(tutorialGirl)) return false;
    const QRectF guide = parts.takeAt(1);
    const auto fitsBesideGuide = [&](double rise) {
        return guide.top() <= bubble.bottom() + rise && guide.bottom() >= bubble.top() + rise && fitsAt(rise);
    };
    const auto found = std::ranges::find_if(rises, fitsBesideGuide);
    if (found == rises.end()) return false;
    SetPosition(Position() + QVector2D(0, float(*found)));
    Scene::SetPosition(lumoRect, Scene::Position(lumoRect) - QVector2D(0, float(*found)));
    return true;
}

/// Moves the bubble up or down to the nearest place where it and the guide, standing level with it on his side, cover
/// none of `inSight`; false where they stay, as no such place is on the screen.
bool DialogueBox::MoveBubbleWithGuideLevel(const QList<QRectF>& inSight) {
    if (!shown || shown->deactivateGirl || !Scene::IsActiveInScene(tutorialGirl)) return false;
    const Placement placed = Placed();
    const QRectF bubble = BubbleAndTail();
    // The canvas counts upwards: a rectangle's top is its lower edge.
    std::vector<double> rises;
    for (const QRectF& thing : inSight) {
        rises.push_back(thing.top() - clearGap - bubble.bottom());
        rises.push_back(thing.bottom() + clearGap - bubble.top());
    }
    std::ranges::stable_sort(rises, {}, [](double rise) { return std::abs(rise); });
    const QVector2D half = Stage::Current().CanvasSize() / 2 - QVector2D(screenMargin, screenMargin);
    const auto isClear = [&](const QRectF& part) {
        return part.left() >= -half.x() && part.right() <= half.x() && part.top() >= -half.y() &&
               part.bottom() <= half.y() &&
               std::ranges::none_of(inSight, [&part](const QRectF& thing) { return thing.intersects(part); });
    };
    isLumoLevel = true;
    for (const double rise : rises) {
        gaveWay = placed.wayGiven;
        SetPosition(placed.boxPlace + QVector2D(0, float(rise)));
        PlaceLumo(*shown);
        // He may stand a little higher or lower beside it.
        QList<QRectF> parts{BubbleAndTail()};
        for (const QQuickItem* part : QList<QQuickItem*>{exitButtonOnDialogue, dialogueImageBGObj}) {
            if (Scene::IsActiveInScene(part)) parts.append(Scene::CanvasBounds(part));
        }
        parts += MovingGlove();
        if (std::ranges::all_of(parts, isClear) && SettleGuideBeside(inSight) &&
            isClear(Scene::CanvasBounds(tutorialGirl)))
            return true;
    }
    PutBack(placed);
    return false;
}

bool DialogueBox::SettleGuideBeside(const QList<QRectF>& inSight) {
    if (IsGuideInSight(inSight)) return true;
    const QVector2D place = Scene::Position(lumoRect);
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    const double middle = Scene::CanvasBounds(this).center().y();
    // The canvas counts upwards: a rectangle's top is its lower edge.
    std::vector<double> rises;
    for (const QRectF& thing : inSight + SeatBounds() + TableInfoBounds()) {
        rises.push_back(thing.top() - clearGap - guide.bottom());
        rises.push_back(thing.bottom() + clearGap - guide.top());
    }
    std::erase_if(rises, [&](double rise) { return std::abs(guide.center().y() + rise - middle) > mostLumoRise; });
    std::ranges::stable_sort(rises, {}, [](double rise) { return std::abs(rise); });
    for (const double rise : rises) {
        Scene::SetPosition(lumoRect, place + QVector2D(0, float(rise)));
        if (IsGuideInSight(inSight)) return true;
    }
    Scene::SetPosition(lumoRect, place);
    return false;
}

bool DialogueBox::MoveNarrowedClearOf(const QList<QRectF>& inSight) {
    // Beside an open chooser the words stand where the other tries leave them, by its title.
    if (!shown || shown->deactivateGirl || !Scene::IsActiveInScene(tutorialGirl) || !ChoiceBounds().isEmpty() ||
        !DigInBounds().isEmpty() || (BidChoiceItem() && Scene::IsActiveInScene(BidChoiceItem())))
        return false;
    const Placement placed = Placed();
    const QVector2D reach = Stage::Current().CanvasSize() / 2 - QVector2D(screenMargin, screenMargin);
    for (const Dialogue& stance : {*shown, Across(*shown)}) {
        PutBack(placed);
        SizeBox({float(std::min<double>(width(), leastBoxWidth)), stance.dialogueBoxWidthHeight.y() * unit});
        isLumoLevel = true;
        PlaceLumo(stance);
        QList<QRectF> parts{BubbleAndTail(), Scene::CanvasBounds(tutorialGirl)};
        for (const QQuickItem* part : QList<QQuickItem*>{exitButtonOnDialogue, dialogueImageBGObj}) {
            if (Scene::IsActiveInScene(part)) parts.append(Scene::CanvasBounds(part));
        }
        parts += MovingGlove();
        // The canvas counts upwards: a rectangle's top is its lower edge.
        std::set<double> rises, shifts{0};
        for (const QRectF& part : parts) {
            rises.insert({reach.y() - part.bottom(), -reach.y() - part.top()});
            for (const QRectF& thing : inSight) {
                rises.insert({thing.top() - clearGap - part.bottom(), thing.bottom() + clearGap - part.top()});
                shifts.insert({thing.left() - clearGap - part.right(), thing.right() + clearGap - part.left()});
            }
        }
        // With its length worked out once: there are thousands of them.
        std::vector<std::pair<double, QPointF>> moves;
        for (const double shift : shifts) {
            for (const double rise : rises) moves.emplace_back(std::hypot(shift, rise), QPointF(shift, rise));
        }
        std::ranges::stable_sort(moves, {}, &std::pair<double, QPointF>::first);
        const auto fits = [&](QPointF move) {
            return std::ranges::all_of(parts, [&](const QRectF& part) {
                const QRectF moved = part.translated(move);
                return moved.left() >= -reach.x() && moved.right() <= reach.x() && moved.top() >= -reach.y() &&
                       moved.bottom() <= reach.y() &&
                       std::ranges::none_of(inSight, [&moved](const QRectF& thing) { return thing.intersects(moved); });
            });
        };
        const auto found = std::ranges::find_if(moves, fits, &std::pair<double, QPointF>::second);
        if (found == moves.end()) continue;
        SetPosition(Position() + QVector2D(found->second));
        if (IsGuideInSight(inSight)) return true;
    }
    PutBack(placed);
    return false;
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

/// Where a card shows its rank over its suit, in its upper left corner, as it leans in a hand.
static QRectF CornerIndexBounds(const CardActor& card) {
    const QRectF inWindow =
        card.mapRectToScene({0, 0, card.width() * cornerIndexWidth, card.height() * cornerIndexDepth});
    const Stage& stage = Stage::Current();
    return {stage.WindowToCanvas(inWindow.bottomLeft()).toPointF(),
            stage.WindowToCanvas(inWindow.topRight()).toPointF()};
}

/// The corner of a card that tells it, as it leans and as far as its upright bounds reach.
static QRectF CornerBounds(const CardActor& card) {
    // The canvas counts upwards, so a card's corner is the top of its bounds.
    const QRectF bounds = Scene::CanvasBounds(&card);
    return CornerIndexBounds(card) |
           QRectF(bounds.left(), bounds.bottom() - bounds.height() / 4, bounds.width() / 3, bounds.height() / 4);
}

QList<QRectF> DialogueBox::MyCornerBounds() {
    QList<QRectF> corners;
    for (const CardActor* card : MyCards()) corners.append(CornerIndexBounds(*card));
    return corners;
}

void DialogueBox::KeepLumoOffMyCorners() {
    if (!shown || !Scene::IsActiveInScene(tutorialGirl)) return;
    const QList<QRectF> corners = MyCornerBounds();
    const auto isOnACorner = [&] {
        const QRectF guide = Scene::CanvasBounds(tutorialGirl);
        return std::ranges::any_of(corners, [&guide](const QRectF& corner) { return corner.intersects(guide); });
    };
    if (!isOnACorner()) return;
    const QList<QRectF> inSight = SeatBounds() + TableInfoBounds() + ChooserPanelBounds() + CornerButtonBounds() +
                                  HandReachBounds() + PointedCardBounds() + TrumpSignBounds() + TrickBounds() + corners;
    // He may stand on the rest of my cards, as he does where the words speak from over them.
    isOnMyCardsAllowed = true;
    RiseOffTheHand(inSight, corners);
    if (isOnACorner()) StandOnTheOtherSide(*shown, inSight + PileLabelBounds(), false);
    // Where something else stands in his way up, the bubble takes him a little along towards its other side.
    const QVector2D place = Position();
    const double toBubble = Scene::CanvasBounds(this).center().x() - Scene::CanvasBounds(tutorialGirl).center().x();
    const double most = Scene::CanvasBounds(tutorialGirl).width() / 2;
    for (double shift = clearGap; isOnACorner() && shift <= most; shift += clearGap) {
        SetPosition(place + QVector2D(float(std::copysign(shift, toBubble)), 0));
        RiseOffTheHand(inSight, corners);
        if (isOnACorner()) SetPosition(place);
    }
    isOnMyCardsAllowed = false;
}

void DialogueBox::FollowHand(PointingHand* pointingHand) {
    hand = pointingHand;
    if (!hand) return;
    hand->KeepInSight([box = QPointer<const DialogueBox>(this)](const QQuickItem* target) {
        return box ? box->HandLeavesInSight(target) : PointingHand::Keeps();
    });
}

PointingHand::Keeps DialogueBox::HandLeavesInSight(const QQuickItem* target) const {
    PointingHand::Keeps keeps;
    // On another control of the table it points where the lessons have always shown it: only the words keep it off.
    // On a card of my own hand it finds its place on the card; on my partner's open hand it points as it is told.
    const auto* card = qobject_cast<const CardActor*>(target);
    if (card && !MyCards().contains(card)) card = nullptr;
    if (!isAncestorOf(target) && !card) return keeps;
    keeps.byGlove = CornerButtonBounds();
    // A result stands over the players and their cards.
    if (MenuManager::IsMenuShowing(Menus::GameResult)) return keeps;
    if (GamePlayControl* table = GameManager::GamePlayControl(); table && table->InspectorElements()) {
        for (const PlayerActor* seat : table->InspectorElements()->allPlayers) {
            const QQuickItem* photo = seat ? seat->Photo() : nullptr;
            if (photo && Scene::IsActiveInScene(photo)) keeps.byGlove.append(Scene::CanvasBounds(photo));
        }
    }
    for (const CardActor* held : MyCards() + PartnerCards()) {
        if (held && held->isVisible()) keeps.byGlove.append(CornerBounds(*held));
    }
    if (card) {
        keeps.byGlove += TrumpSignBounds();
        // Nor does it come from behind the words that speak of the card, or their guide.
        if (IsActiveSelf()) keeps.byGlove.append(BubbleAndTail());
        if (IsActiveSelf() && Scene::IsActiveInScene(tutorialGirl))
            keeps.byGlove.append(Scene::CanvasBounds(tutorialGirl));
        keeps.byTip = CardsOver(*card) + QList{CornerBounds(*card)};
    }
    return keeps;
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

bool DialogueBox::IsNextHandInTheWay() const {
    if (!hand || !Scene::IsActiveInScene(nextButton)) return false;
    const auto rest = hand->RestOn(nextButton, HandPosition::BOTTOM);
    return !rest || !rest->isClear;
}

bool DialogueBox::TakeTheGloveAlong(HandPosition side) {
    const bool isPointed = hand && Scene::IsActiveInScene(nextButton);
    glove = isPointed ? hand->GloveFrom(nextButton, side) : QRectF();
    gloveButton = isPointed ? Scene::CanvasBounds(nextButton) : QRectF();
    return !glove.isNull();
}

QList<QRectF> DialogueBox::MovingGlove() const {
    if (glove.isNull() || !Scene::IsActiveInScene(nextButton)) return {};
    // The button stands at the bubble's lower right corner, wherever it moves and however wide it is.
    return {glove.translated(Scene::CanvasBounds(nextButton).topLeft() - gloveButton.topLeft())};
}

bool DialogueBox::MoveOverMyCards(const QList<QRectF>& alsoInSight) {
    if (!shown || shown->deactivateGirl || !Scene::IsActiveInScene(tutorialGirl) || !ChoiceBounds().isEmpty() ||
        !DigInBounds().isEmpty() || (BidChoiceItem() && Scene::IsActiveInScene(BidChoiceItem())))
        return false;
    const CardActors mine = MyCards();
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (mine.isEmpty() || !game) return false;
    // My cards may lie under the words, their corners may not, nor any other card: the trick, my partner's open hand,
    // and the card that the hand points at, where it rests and where a first touch raises it.
    QList<QRectF> corners, inSight = alsoInSight;
    QRectF myHand;
    for (const CardActor* card : mine) {
        corners.append(CornerIndexBounds(*card));
        myHand |= Scene::CanvasBounds(card);
    }
    if (const auto* pointed = hand ? qobject_cast<const CardActor*>(hand->Target()) : nullptr) {
        for (const QPointF move : RestAndRaise(*pointed)) corners.append(CornerIndexBounds(*pointed).translated(move));
    }
    CardActors others = PartnerCards();
    if (game->GroundCards()) others += game->GroundCards()->Items();
    for (const CardActor* card : others) {
        if (card && card->isVisible()) inSight.append(Scene::CanvasBounds(card));
    }
    inSight += corners;
    const Placement placed = Placed();
    // Where the guide finds no room out past the end of my hand he stands there smaller, as the lessons show him
    // beside a small bubble.
    QList<Dialogue> stances{*shown, Across(*shown)};
    for (const Dialogue& stance : QList{*shown, Across(*shown)}) {
        const QVector2D scale = stance.lumoScale.isNull() ? QVector2D(1, 1) : stance.lumoScale;
        if (scale.x() <= smallLumoScale) continue;
        stances.append(stance);
        stances.last().lumoScale = QVector2D(smallLumoScale, smallLumoScale);
    }
    // He stands on the felt beside my cards where he can, and else on their lower half too.
    QList<QRectF> cards;
    for (const CardActor* card : mine) cards.append(Scene::CanvasBounds(card));
    // The hand on the next button comes from above here: where it can, it comes down past my cards' corners too.
    for (const bool isGloveAlong : {true, false}) {
        if (isGloveAlong && !TakeTheGloveAlong(HandPosition::TOP)) continue;
        for (const QList<QRectF>& guideInSight : {inSight + cards, inSight}) {
            for (const Dialogue& stance : std::as_const(stances)) {
                PutBack(placed);
                if (FitOverMyCards(stance, myHand, corners, inSight, guideInSight)) {
                    glove = QRectF();
                    return true;
                }
            }
        }
        glove = QRectF();
    }
    PutBack(placed);
    return false;
}

bool DialogueBox::FitOverMyCards(const Dialogue& stance, const QRectF& hand, const QList<QRectF>& corners,
                                 const QList<QRectF>& inSight, const QList<QRectF>& guideInSight) {
    const QVector2D reach = Stage::Current().CanvasSize() / 2 - QVector2D(screenMargin, screenMargin);
    // Below the corners there is room for no more than the words need, at the script's width where the screen has it:
    // the side players sit higher up.
    const double buttonHeight = Scene::IsActiveInScene(nextButton) ? nextButton->height() : 0;
    const auto sizeTo = [&](double boxWidth) {
        SizeBox({float(boxWidth), float(buttonHeight)});
        isLumoLevel = true;
        PlaceLumo(stance);
    };
    // Longer words take a wider bubble, up to as wide as the screen lets it beside the guide, for fewer lines.
    const double scriptWidth = stance.dialogueBoxWidthHeight.x() * unit;
    sizeTo(scriptWidth);
    const double widest = std::max(leastBoxWidth, width() - (Whole().width() - 2 * reach.x()));
    std::vector<double> widths{std::min(scriptWidth, widest)};
    if (widest > scriptWidth) widths.insert(widths.end(), {(scriptWidth + widest) / 2, widest});
    return std::ranges::any_of(widths, [&](double boxWidth) {
        sizeTo(boxWidth);
        return FitOverMyCardsAsSized(hand, corners, inSight, guideInSight);
    });
}

bool DialogueBox::FitOverMyCardsAsSized(const QRectF& hand, const QList<QRectF>& corners, const QList<QRectF>& inSight,
                                        const QList<QRectF>& guideInSight) {
    const QVector2D reach = Stage::Current().CanvasSize() / 2 - QVector2D(screenMargin, screenMargin);
    QList<QRectF> parts{BubbleAndTail()};
    for (const QQuickItem* part : QList<QQuickItem*>{exitButtonOnDialogue, dialogueImageBGObj}) {
        if (Scene::IsActiveInScene(part)) parts.append(Scene::CanvasBounds(part));
    }
    QRectF bubble;
    for (const QRectF& part : parts) bubble |= part;
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    const QRectF group = bubble | guide;
    // Centred under my hand where it can be, else as near to that as the players and the screen's edges let it.
    const double centred = hand.center().x() - group.center().x();
    std::set<double> shifts{centred, hand.left() - group.left(), hand.right() - group.right(),
                            -reach.x() - group.left(), reach.x() - group.right()};
    // The glove that comes along stands between the corners or past them.
    for (const QRectF& gloved : MovingGlove()) {
        parts.append(gloved);
        for (const QRectF& corner : corners) {
            shifts.insert({corner.left() - clearGap - gloved.right(), corner.right() + clearGap - gloved.left()});
        }
    }
    for (const QRectF& thing : guideInSight) {
        shifts.insert({thing.left() - clearGap - group.right(), thing.right() + clearGap - group.left()});
    }
    std::vector<double> byNearness(shifts.begin(), shifts.end());
    std::ranges::stable_sort(byNearness, {}, [centred](double shift) { return std::abs(shift - centred); });
    for (const double shift : byNearness) {
        // The bubble's upper edge lies just below the lowest corner of the cards that it lies over.
        const QRectF across = bubble.translated(shift, 0);
        std::optional<double> line;
        for (const QRectF& corner : corners) {
            if (corner.right() > across.left() && corner.left() < across.right())
                line = std::min(line.value_or(corner.top()), corner.top());
        }
        if (!line) continue;
        // The canvas counts upwards: a rectangle's bottom is its upper edge.
        const double rise = *line - cornerGap - bubble.bottom();
        if (!std::ranges::all_of(parts, [&](const QRectF& part) {
                return IsClearOnScreen(part.translated(shift, rise), reach, inSight);
            }))
            continue;
        // The guide stands level with it, out past the end of my hand, a little higher or lower where a corner, a
        // player or the screen's foot asks it.
        const double middle = bubble.center().y() + rise;
        std::vector<double> lifts{middle - guide.center().y(), -reach.y() - guide.top()};
        for (const QRectF& thing : guideInSight) {
            lifts.push_back(thing.top() - clearGap - guide.bottom());
            lifts.push_back(thing.bottom() + clearGap - guide.top());
        }
        std::erase_if(lifts, [&](double lift) { return std::abs(guide.center().y() + lift - middle) > mostLumoRise; });
        std::ranges::stable_sort(lifts, {}, [&](double lift) { return std::abs(guide.center().y() + lift - middle); });
        const auto lift = std::ranges::find_if(
            lifts, [&](double up) { return IsClearOnScreen(guide.translated(shift, up), reach, guideInSight); });
        if (lift == lifts.end()) continue;
        SetPosition(Position() + QVector2D(float(shift), float(rise)));
        Scene::SetPosition(lumoRect, Scene::Position(lumoRect) + QVector2D(0, float(*lift - rise)));
        // The arrow keeps pointing where it did; the bubble's own units count as the canvas's across.
        const double canvasWidth = Scene::CanvasBounds(this).width();
        SetTailShift(tailShift - QPointF(shift * (canvasWidth > 0 ? width() / canvasWidth : 1), 0));
        return true;
    }
    return false;
}

DialogueBox::Placement DialogueBox::Placed() const {
    return {Scene::AnchorPoint(lumoRect),
            Scene::Pivot(lumoRect),
            Scene::Position(lumoRect),
            Scene::Scale(lumoRect),
            Scene::Scale(dialogueBubbleBlueArrowedRect),
            Position(),
            QVector2D(float(width()), float(height())),
            tailShift,
            gaveWay,
            isLumoLevel};
}

void DialogueBox::PutBack(const Placement& placement) {
    isLumoLevel = placement.wasLevel;
    gaveWay = placement.wayGiven;
    SetSize(placement.boxSize);
    SetPosition(placement.boxPlace);
    SetTailShift(placement.tail);
    Scene::SetAnchorPoint(lumoRect, placement.anchor);
    Scene::SetPivot(lumoRect, placement.pivot);
    Scene::SetPosition(lumoRect, placement.place);
    Scene::SetScale(lumoRect, placement.lumoScale);
    Scene::SetScale(dialogueBubbleBlueArrowedRect, placement.arrow);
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

QList<QRectF> DialogueBox::DigInBounds() const {
    const QQuickItem* digIn = DigInItem();
    const auto* panel = digIn ? digIn->findChild<QQuickItem*>("DigInPanel") : nullptr;
    if (!panel || !Scene::IsActiveInScene(panel)) return {};
    return {Scene::CanvasBounds(panel)};
}

QQuickItem* DialogueBox::ChoiceItem() {
    const BaseOfMenu* table = MenuManager::GetMenu(Menus::GameTable);
    return table ? table->findChild<QQuickItem*>("SuitSelection") : nullptr;
}

/// The trump's chooser opens after the words about it show, so the guide is placed again once it has come up.
void DialogueBox::OnChoiceShown() {
    if (!IsActiveSelf() || !shown) return;
    placing.Stop();
    placing = StartCoroutine(PlaceOnceTheChoiceShows());
}

Routine DialogueBox::PlaceOnceTheChoiceShows() {
    co_await NextFrame();
    if (IsActiveSelf() && shown) Show(Dialogue(*shown));
}

QList<QRectF> DialogueBox::ChoiceBounds() const {
    const QQuickItem* choice = ChoiceItem();
    const auto* panel = choice ? choice->findChild<QQuickItem*>("ChoicePanel") : nullptr;
    if (!panel || !Scene::IsActiveInScene(panel)) return {};
    return {Scene::CanvasBounds(panel)};
}

QList<QRectF> DialogueBox::ChooserPanelBounds() const {
    QList<QRectF> panels = ChoiceBounds() + DigInBounds();
    const QQuickItem* bids = BidChoiceItem();
    const auto* panel = bids && Scene::IsActiveInScene(bids) ? bids->findChild<QQuickItem*>("ChoicePanel") : nullptr;
    if (panel && Scene::IsActiveInScene(panel)) panels.append(Scene::CanvasBounds(panel));
    return panels;
}

/// The guide keeps off the choosers' panels, their frames as well as their buttons. Beside a chooser every place at a
/// narrow table lies over a count of tricks or the hand: the guide stands level with his bubble instead, on its side
/// or else on its other side below the exit button, where he leaves the players and the information in sight. False
/// where no such place is free, and he is to be placed as before.
bool DialogueBox::KeepLumoOffChoice(const Dialogue& dialogue) {
    const QList<QRectF> choice = ChooserPanelBounds();
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    if (std::ranges::none_of(choice, [&guide](const QRectF& panel) { return panel.intersects(guide); })) return true;
    const QList<QRectF> inSight = choice + PileLabelBounds();
    // On the other side he stands below the exit button where it is beside the bubble's end.
    const QList<QRectF> belowExit = inSight + ExitButtonBounds();
    const QQuickItem* exit = parentItem() ? parentItem()->findChild<QQuickItem*>("TutorialExit") : nullptr;
    Place(dialogue, true, false);
    if (IsGuideInSight(inSight)) return true;
    // There the bubble narrows to stand between the table's information and that button, with him at its end.
    const QRectF box = Scene::CanvasBounds(this);
    const double half = Stage::Current().CanvasSize().x() / 2.0;
    double left = -half + screenMargin, right = half - screenMargin;
    for (const QRectF& info : TableInfoBounds()) {
        if (info.center().x() < 0 && info.top() < box.bottom() && info.bottom() > box.top())
            left = std::max(left, info.right() + clearGap);
    }
    if (exit && Scene::IsActiveInScene(exit)) right = std::min(right, Scene::CanvasBounds(exit).left() - clearGap);
    NarrowTo(dialogue, right - left);
    const double shift = left - Scene::CanvasBounds(this).left();
    SetPosition(Position() + QVector2D(float(shift), 0));
    // The arrow keeps pointing where it did; the bubble's own units count as the canvas's across.
    const double canvasWidth = Scene::CanvasBounds(this).width();
    SetTailShift(tailShift - QPointF(shift * (canvasWidth > 0 ? width() / canvasWidth : 1), 0));
    return StandOnTheOtherSide(dialogue, belowExit, true);
}

/// The guide keeps off my partner's open hand: out past its end, near his bubble, or level with the bubble on its
/// other side, wherever that leaves the players, the cards, the information and the trick's label in sight.
void DialogueBox::KeepLumoOffPartnerCards(const Dialogue& dialogue) {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    const auto isUnderGuide = [&guide](const CardActor* card) {
        return card && card->isVisible() && guide.intersects(Scene::CanvasBounds(card));
    };
    if (std::ranges::none_of(PartnerCards(), isUnderGuide)) return;
    if (!StepOffPartnerCards() && !DropOffPartnerCards()) StandOnTheOtherSide(dialogue, PileLabelBounds(), true);
}

/// The most that `measure` gives for a shown card of `cards` under the guide's rectangle, or 0 where none lies under
/// it.
template <class Measure>
static double MostOverCardsUnder(const QList<CardActor*>& cards, const QRectF& guide, Measure measure) {
    double most = 0;
    for (const CardActor* card : cards) {
        if (!card || !card->isVisible()) continue;
        const QRectF bounds = Scene::CanvasBounds(card);
        if (bounds.intersects(guide)) most = std::max(most, measure(bounds));
    }
    return most;
}

void DialogueBox::RiseOffPartnerCards() {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    // The canvas counts upwards: a rectangle's bottom is its upper edge.
    const double rise = MostOverCardsUnder(PartnerCards(), guide,
                                           [&](const QRectF& card) { return card.bottom() + clearGap - guide.top(); });
    if (rise <= 0) return;
    const QRectF box = Scene::CanvasBounds(this);
    const double top = Stage::Current().CanvasSize().y() / 2.0 - screenMargin;
    const double most = std::min(box.center().y() + mostLumoRise - guide.center().y(), top - guide.bottom());
    if (most > 0) Scene::SetPosition(lumoRect, Scene::Position(lumoRect) + QVector2D(0, float(std::min(rise, most))));
}

bool DialogueBox::StepOffPartnerCards() {
    const QVector2D place = Scene::Position(lumoRect);
    if (MoveOutPastPartnerCards() && IsGuideInSight(PileLabelBounds())) return true;
    Scene::SetPosition(lumoRect, place);
    return false;
}

bool DialogueBox::DropOffPartnerCards() {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    // The canvas counts upwards: a rectangle's top is its lower edge.
    const double drop = MostOverCardsUnder(PartnerCards(), guide,
                                           [&](const QRectF& card) { return guide.bottom() + clearGap - card.top(); });
    const QRectF box = Scene::CanvasBounds(this);
    if (drop <= 0 || guide.center().y() - drop < box.center().y() - mostLumoRise) return false;
    const QVector2D place = Scene::Position(lumoRect);
    Scene::SetPosition(lumoRect, place - QVector2D(0, float(drop)));
    if (IsGuideInSight(PileLabelBounds())) return true;
    Scene::SetPosition(lumoRect, place);
    return false;
}

bool DialogueBox::MoveOutPastPartnerCards() {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    const QRectF box = Scene::CanvasBounds(this).adjusted(-tailRoom, 0, tailRoom, 0);
    const bool isOnLeft = guide.center().x() < box.center().x();
    const auto isUnderGuide = [&guide](const CardActor* card) {
        return card && card->isVisible() && guide.intersects(Scene::CanvasBounds(card));
    };
    if (std::ranges::none_of(PartnerCards(), isUnderGuide)) return true;
    std::optional<double> end;
    for (const CardActor* card : PartnerCards()) {
        if (!card || !card->isVisible()) continue;
        const QRectF bounds = Scene::CanvasBounds(card);
        // The canvas counts upwards: a rectangle's top is its lower edge.
        if (bounds.top() > guide.bottom() || bounds.bottom() < guide.top()) continue;
        end = isOnLeft ? std::min(end.value_or(bounds.left()), bounds.left())
                       : std::max(end.value_or(bounds.right()), bounds.right());
    }
    if (!end) return false;
    // Never in towards the bubble: where the hand ends short of him he is past it already.
    const double shift =
        isOnLeft ? std::min(0.0, *end - clearGap - guide.right()) : std::max(0.0, *end + clearGap - guide.left());
    const QRectF moved = guide.translated(shift, 0);
    // Further off than he is wide he would no longer seem to speak.
    if ((isOnLeft ? box.left() - moved.right() : moved.left() - box.right()) > guide.width()) return false;
    Scene::SetPosition(lumoRect, Scene::Position(lumoRect) + QVector2D(float(shift), 0));
    return true;
}

void DialogueBox::DropBelow(const QList<QRectF>& things) {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    double drop = 0;
    for (const QRectF& thing : things) {
        // The canvas counts upwards: a rectangle's top is its lower edge.
        if (thing.intersects(guide)) drop = std::max(drop, guide.bottom() + clearGap - thing.top());
    }
    if (drop > 0) Scene::SetPosition(lumoRect, Scene::Position(lumoRect) - QVector2D(0, float(drop)));
}

bool DialogueBox::IsGuideInSight(const QList<QRectF>& alsoInSight) const {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    const QVector2D half = Stage::Current().CanvasSize() / 2;
    return guide.left() >= -half.x() + screenMargin && guide.right() <= half.x() - screenMargin &&
           guide.top() >= -half.y() + screenMargin && guide.bottom() <= half.y() - screenMargin &&
           !IsGuideOverASeat() && !IsGuideOverACard() && !IsGuideOverTableInfo() && !IsGuideOverTrumpSign() &&
           std::ranges::none_of(alsoInSight, [&guide](const QRectF& thing) { return thing.intersects(guide); });
}

QList<QRectF> DialogueBox::ExitButtonBounds() const {
    const QQuickItem* exit = parentItem() ? parentItem()->findChild<QQuickItem*>("TutorialExit") : nullptr;
    if (!exit || !Scene::IsActiveInScene(exit)) return {};
    return {Scene::CanvasBounds(exit)};
}

QList<QRectF> DialogueBox::CornerButtonBounds() const {
    QList<QRectF> buttons;
    for (const char* name : {"TutorialMenu", "TutorialExit"}) {
        const QQuickItem* button = parentItem() ? parentItem()->findChild<QQuickItem*>(name) : nullptr;
        if (button && Scene::IsActiveInScene(button)) buttons.append(Scene::CanvasBounds(button));
    }
    return buttons;
}

QList<QRectF> DialogueBox::PictureBounds() const {
    if (!Scene::IsActiveInScene(dialogueImageBGObj)) return {};
    return {Scene::CanvasBounds(dialogueImageBGObj)};
}

QList<QRectF> DialogueBox::ShownParts() const {
    QList<QRectF> parts{Scene::CanvasBounds(this)};
    if (Scene::IsActiveInScene(nextButton)) parts.append(Scene::CanvasBounds(nextButton));
    for (const QQuickItem* tail : findChildren<QQuickItem*>("BubbleTail")) {
        if (Scene::IsActiveInScene(tail)) parts.append(Scene::CanvasBounds(tail));
    }
    return parts + PictureBounds();
}

QList<QRectF> DialogueBox::TrickBounds() {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (!game || !game->GroundCards() || MenuManager::IsMenuShowing(Menus::GameResult)) return {};
    QList<QRectF> cards;
    for (const CardActor* card : game->GroundCards()->Items()) {
        if (card && card->isVisible()) cards.append(Scene::CanvasBounds(card));
    }
    return cards;
}

QList<QRectF> DialogueBox::TrumpSignBounds() {
    const BaseOfMenu* table = MenuManager::GetMenu(Menus::GameTable);
    const auto* rest = table ? table->findChild<QQuickItem*>("TrumpRest") : nullptr;
    if (!rest || !Scene::IsActiveInScene(rest) || MenuManager::IsMenuShowing(Menus::GameResult)) return {};
    return {Scene::CanvasBounds(rest)};
}

/// The trump's sign rests on the felt beside the trick and tells what the words often speak of: the guide stands
/// higher or lower beside his bubble, or the two step across, or else he stands level with it on its other side,
/// wherever that leaves the sign in sight with the players, the cards, the information and the trick's label.
void DialogueBox::KeepLumoOffTrumpSign(const Dialogue& dialogue) {
    if (!IsGuideOverTrumpSign()) return;
    const QList<QRectF> inSight = PileLabelBounds() + ChoiceBounds();
    if (!SettleGuideBeside(inSight) && !StepOffTrumpSign()) StandOnTheOtherSide(dialogue, inSight);
}

/// The guide is a round medallion on a shelf, and the sign a disc as wide as its square: how far apart the sign's rim
/// and the nearest of the two stand, below zero where one lies over the other.
double DialogueBox::GuideRoomFromTrumpSign() const {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    double room = std::numeric_limits<double>::max();
    for (const QRectF& sign : TrumpSignBounds()) {
        const QPointF centre = sign.center();
        const QPointF apart = MedallionCentre(guide) - centre;
        room = std::min(room, std::hypot(apart.x(), apart.y()) - medallionShare * guide.width() - sign.width() / 2);
        const QRectF shelf = ShelfOf(guide);
        const QPointF nearest(std::clamp(centre.x(), shelf.left(), shelf.right()),
                              std::clamp(centre.y(), shelf.top(), shelf.bottom()));
        room = std::min(room, std::hypot(nearest.x() - centre.x(), nearest.y() - centre.y()) - sign.width() / 2);
    }
    return room;
}

bool DialogueBox::IsGuideOverTrumpSign() const {
    return GuideRoomFromTrumpSign() < 0;
}

bool DialogueBox::StepOffTrumpSign() {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    const double middle = Scene::CanvasBounds(this).center().y();
    // He may also stand a little higher or lower beside the bubble.
    std::vector<QPointF> moves;
    const double highest = middle + mostLumoRise - guide.center().y(),
                 lowest = middle - mostLumoRise - guide.center().y();
    for (const double rise : {0.0, highest, lowest}) {
        for (const QRectF& sign : TrumpSignBounds()) {
            // Clear of the medallion, and of the shelf.
            const QPointF centre = MedallionCentre(guide.translated(0, rise));
            const double apart = medallionShare * guide.width() + sign.width() / 2 + clearGap;
            const double up = centre.y() - sign.center().y();
            if (std::abs(up) < apart) {
                const double across = std::sqrt(apart * apart - up * up);
                moves.emplace_back(sign.center().x() - across - centre.x(), rise);
                moves.emplace_back(sign.center().x() + across - centre.x(), rise);
            }
            const QRectF shelf = ShelfOf(guide.translated(0, rise));
            moves.emplace_back(sign.left() - clearGap - shelf.right(), rise);
            moves.emplace_back(sign.right() + clearGap - shelf.left(), rise);
        }
    }
    std::ranges::stable_sort(moves, {}, [](QPointF move) { return std::hypot(move.x(), move.y()); });
    // What the bubble, its picture and the guide are to leave in sight, where they do now: of the cards in my hand,
    // below him, the corners that tell them.
    QList<QRectF> inSight = SeatBounds() + TableInfoBounds() + PileLabelBounds() + ChoiceBounds() + DigInBounds() +
                            CornerButtonBounds() + HandReachBounds() + PointedCardBounds();
    if (const TurnBasedGame* game = GamePlayControl::CurrentGame()) {
        CardActors cards = PartnerCards();
        if (game->GroundCards()) cards += game->GroundCards()->Items();
        for (const CardActor* card : cards) {
            if (card && card->isVisible()) inSight.append(Scene::CanvasBounds(card));
        }
        for (const CardActor* card : game->PlayableCards()) {
            if (!card || !card->isVisible() || cards.contains(card)) continue;
            // The canvas counts upwards, so a card's corner is the top of its bounds.
            const QRectF bounds = Scene::CanvasBounds(card);
            inSight.append(bounds.center().y() < 0 ? QRectF(bounds.left(), bounds.bottom() - bounds.height() / 4,
                                                            bounds.width() / 3, bounds.height() / 4)
                                                   : bounds);
        }
    }
    const auto covered = [&](const QList<QRectF>& things) {
        QList<QRectF> parts{BubbleAndTail(), Scene::CanvasBounds(tutorialGirl)};
        for (const QQuickItem* part : QList<QQuickItem*>{exitButtonOnDialogue, dialogueImageBGObj}) {
            if (Scene::IsActiveInScene(part)) parts.append(Scene::CanvasBounds(part));
        }
        return std::ranges::count_if(things, [&parts](const QRectF& thing) {
            return std::ranges::any_of(parts, [&thing](const QRectF& part) { return part.intersects(thing); });
        });
    };
    const auto coveredBefore = covered(inSight);
    const double reach = Stage::Current().CanvasSize().x() / 2.0 - screenMargin;
    const QVector2D before = Position(), place = Scene::Position(lumoRect);
    const double top = Stage::Current().CanvasSize().y() / 2.0 - screenMargin;
    for (const QPointF move : moves) {
        const double shift = move.x();
        SetPosition(before);
        Scene::SetPosition(lumoRect, place + QVector2D(0, float(move.y())));
        const QRectF whole = Whole().translated(shift, 0);
        if (whole.left() < -reach || whole.right() > reach || whole.top() < -top || whole.bottom() > top) continue;
        SetPosition(before + QVector2D(float(shift), 0));
        if (covered(inSight) <= coveredBefore && !IsGuideOverTrumpSign() &&
            std::ranges::none_of(TrumpSignBounds(), [this](const QRectF& sign) {
                return BubbleAndTail().intersects(sign) || (Scene::IsActiveInScene(dialogueImageBGObj) &&
                                                            Scene::CanvasBounds(dialogueImageBGObj).intersects(sign));
            })) {
            // The arrow keeps pointing where it did; the bubble's own units count as the canvas's across.
            const double canvasWidth = Scene::CanvasBounds(this).width();
            SetTailShift(tailShift - QPointF(shift * (canvasWidth > 0 ? width() / canvasWidth : 1), 0));
            return true;
        }
    }
    SetPosition(before);
    Scene::SetPosition(lumoRect, place);
    return false;
}

QList<QRectF> DialogueBox::PileLabelBounds() const {
    const QQuickItem* label = parentItem() ? parentItem()->findChild<QQuickItem*>("PileInfo") : nullptr;
    if (!label || !Scene::IsActiveInScene(label)) return {};
    return {Scene::CanvasBounds(label)};
}

/// The hand moves after the guide was placed beside it, so he is placed again once it rests.
void DialogueBox::OnPartnerHandMoved() {
    if (!IsActiveSelf() || !shown) return;
    placing.Stop();
    placing = StartCoroutine(PlaceOnceThePartnerHandRests());
}

Routine DialogueBox::PlaceOnceThePartnerHandRests() {
    co_await WaitUntil(&DialogueBox::IsPartnerHandAtRest);
    if (IsActiveSelf() && shown) Show(Dialogue(*shown));
}

bool DialogueBox::IsPartnerHandAtRest() {
    return std::ranges::none_of(PartnerCards(), [](const CardActor* card) { return card && card->IsMoving(); });
}

bool DialogueBox::Place(const Dialogue& dialogue, bool isGuideLevel, bool isClearOfSeats) {
    isLumoLevel = isGuideLevel;
    PlaceBox(dialogue);
    if (!dialogue.deactivateGirl) PlaceLumo(dialogue);
    const double halfWidth = Stage::Current().CanvasSize().x() / 2.0;
    const double reach = FitBetweenSideSeats(dialogue) ? halfWidth - sideSeatRoom : halfWidth - screenMargin;
    double left = -reach, right = reach;
    if (isClearOfSeats) {
        // Only the side seats: the far one sits above where a guide could stand beside a bubble.
        const QRectF whole = Whole();
        for (const QRectF& seat : SeatBounds()) {
            if (seat.top() > whole.bottom() || seat.bottom() < whole.top()) continue;
            if (seat.center().x() < -halfWidth / 2) left = std::max(left, seat.right() + seatGap);
            if (seat.center().x() > halfWidth / 2)
                right = std::min(right, seat.left() - (Scene::IsActiveInScene(nextButton) ? buttonSeatGap : seatGap));
        }
        // The tricks that the players have taken are counted further in than their photos stand: the bubble gives
        // up width to those counts too.
        NarrowTo(dialogue, right - left);
    }
    KeepOnScreen(left, right);
    return Whole().width() <= right - left;
}

QList<QRectF> DialogueBox::SeatBounds() const {
    QList<QRectF> seats;
    GamePlayControl* table = GameManager::GamePlayControl();
    if (!table || !table->InspectorElements()) return seats;
    const auto& players = table->InspectorElements()->allPlayers;
    // Once no one may bid any more every count comes up, the passers' too, whose bids read nothing until then.
    const bool isAuctionOver =
        std::ranges::none_of(players, [](const PlayerActor* seat) { return seat && seat->CanSelectBid; }) &&
        std::ranges::any_of(players, [](const PlayerActor* seat) { return seat && seat->TargetBidCount() > 0; });
    for (const PlayerActor* seat : players) {
        if (!seat || !seat->bgRect || !Scene::IsActiveInScene(seat->bgRect)) continue;
        QRectF bounds = Scene::CanvasBounds(seat->bgRect);
        // The tricks a player has taken are counted beside the photo, from a moment after the bids are known.
        const auto* tricks = seat->findChild<QQuickItem*>("Tricks");
        if (tricks && (Scene::IsActiveInScene(tricks) || seat->TargetBidCount() > 0 || isAuctionOver))
            bounds |= Scene::CanvasBounds(tricks);
        seats.append(bounds);
    }
    return seats;
}

bool DialogueBox::IsGuideOverASeat() const {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    return std::ranges::any_of(SeatBounds(), [&guide](const QRectF& seat) { return seat.intersects(guide); });
}

bool DialogueBox::KeepClearOf(const QList<QRectF>& things) {
    return Clear(keptClear + things, wordsKeptClear);
}

bool DialogueBox::KeepWordsClearOf(const QRectF& thing) {
    return Clear(keptClear, wordsKeptClear + QList{thing});
}

bool DialogueBox::Clear(const QList<QRectF>& things, const QList<QRectF>& wordThings) {
    const QRectF whole = Whole();
    const QRectF words = Scene::CanvasBounds(dialogueText);
    const double reach = Stage::Current().CanvasSize().y() / 2.0 - screenMargin;
    // The canvas counts upwards: a rectangle's top is its lower edge.
    std::vector<double> rises{0};
    for (const QRectF& thing : things) {
        rises.push_back(thing.top() - clearGap - whole.bottom());
        rises.push_back(thing.bottom() + clearGap - whole.top());
    }
    for (const QRectF& thing : wordThings) {
        rises.push_back(thing.top() - clearGap - words.bottom());
        rises.push_back(thing.bottom() + clearGap - words.top());
    }
    std::ranges::stable_sort(rises, {}, [](double rise) { return std::abs(rise); });
    const auto fits = [&](double rise) {
        const QRectF moved = whole.translated(0, rise);
        const QRectF movedWords = words.translated(0, rise);
        return moved.top() >= -reach && moved.bottom() <= reach &&
               std::ranges::none_of(things, [&moved](const QRectF& thing) { return thing.intersects(moved); }) &&
               std::ranges::none_of(wordThings,
                                    [&movedWords](const QRectF& thing) { return thing.intersects(movedWords); });
    };
    const auto found = std::ranges::find_if(rises, fits);
    if (found != rises.end()) {
        keptClear = things;
        wordsKeptClear = wordThings;
        SetPosition(Position() + QVector2D(0, float(*found)));
        return true;
    }
    return ClearBeside(things, wordThings, rises);
}

/// Where the bubble and the guide beside it are too tall together for the room between the things, the bubble may
/// stand below or above one of them with the guide's head beside it: both move sideways until he leaves it in sight.
bool DialogueBox::ClearBeside(const QList<QRectF>& things, const QList<QRectF>& wordThings,
                              const std::vector<double>& rises) {
    if (!Scene::IsActiveInScene(lumoRect)) return false;
    const QRectF whole = Whole();
    const QRectF bubble = Bubble();
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    const QRectF words = Scene::CanvasBounds(dialogueText);
    QList<QRectF> parts{bubble, guide};
    for (const QQuickItem* part : QList<QQuickItem*>{exitButtonOnDialogue, dialogueImageBGObj}) {
        if (Scene::IsActiveInScene(part)) parts.append(Scene::CanvasBounds(part));
    }
    const QVector2D half = Stage::Current().CanvasSize() / 2;
    const double width = half.x() - screenMargin, height = half.y() - screenMargin;
    const auto covers = [](const QList<QRectF>& list, const QRectF& moved) {
        return std::ranges::any_of(list, [&moved](const QRectF& thing) { return thing.intersects(moved); });
    };
    std::vector<double> bubbleRises = rises;
    for (const QRectF& thing : things) {
        bubbleRises.push_back(thing.top() - clearGap - bubble.bottom());
        bubbleRises.push_back(thing.bottom() + clearGap - bubble.top());
    }
    std::ranges::stable_sort(bubbleRises, {}, [](double rise) { return std::abs(rise); });
    for (const double rise : bubbleRises) {
        std::vector<double> shifts;
        for (const QRectF& thing : things) {
            if (!thing.intersects(guide.translated(0, rise))) continue;
            shifts.push_back(thing.left() - clearGap - guide.right());
            shifts.push_back(thing.right() + clearGap - guide.left());
        }
        std::ranges::stable_sort(shifts, {}, [](double shift) { return std::abs(shift); });
        for (const double shift : shifts) {
            const QRectF moved = whole.translated(shift, rise);
            if (moved.left() < -width || moved.right() > width || moved.top() < -height || moved.bottom() > height ||
                std::ranges::any_of(parts,
                                    [&](const QRectF& part) { return covers(things, part.translated(shift, rise)); }) ||
                covers(wordThings, words.translated(shift, rise)))
                continue;
            keptClear = things;
            wordsKeptClear = wordThings;
            SetPosition(Position() + QVector2D(float(shift), float(rise)));
            // The arrow keeps pointing where it did; the bubble's own units count as the canvas's across.
            const double canvasWidth = Scene::CanvasBounds(this).width();
            SetTailShift(tailShift - QPointF(shift * (canvasWidth > 0 ? this->width() / canvasWidth : 1), 0));
            return true;
        }
    }
    return false;
}

bool DialogueBox::PlaceAgain() {
    if (!IsActiveSelf() || !shown) return false;
    Show(Dialogue(*shown));
    return true;
}

void DialogueBox::Close() {
    shown.reset();
    placing.Stop();
    SetActive(false);
    dialogueImageInside->SetActive(false);
    Scene::SetActive(dialogueImageBGObj, false);
}

void DialogueBox::ShowImage(const Dialogue& dialogue) {
    if (!dialogue.imageSprite) return;
    Scene::SetActive(dialogue.isImageOutsideBox ? dialogueImageBGObj : dialogueImageInside, true);
    (dialogue.isImageOutsideBox ? dialogueImageOutside : dialogueImageInside)->SetSprite(dialogue.imageSprite);
}

void DialogueBox::PlaceBox(const Dialogue& dialogue) {
    gaveWay = 0;
    const QVector2D size = dialogue.dialogueBoxWidthHeight * unit;
    Scene::SetAnchorPoint(this, dialogue.dialogueBoxAnchor);
    SetPosition(dialogue.dialogueBoxPos * unit);
    SizeBox(size);
}

void DialogueBox::SizeBox(QVector2D size) {
    // The text wraps to the width first, and only then knows its height.
    SetSize(size);
    Scene::ForceLayout(this);
    SetSize({size.x(), std::max(size.y(), neededHeight)});
}

void DialogueBox::PlaceLumo(const Dialogue& dialogue) {
    Scene::SetScale(lumoRect, dialogue.lumoScale.isNull() ? QVector2D(1, 1) : dialogue.lumoScale);
    const QVector2D corner = CornerOf(dialogue.lumoPos);
    Scene::SetAnchorPoint(lumoRect, corner);
    Scene::SetPivot(lumoRect, QVector2D(1, 1) - corner);
    Scene::SetPosition(lumoRect, dialogue.lumoClosenessVec * unit);
    Scene::SetScale(dialogueBubbleBlueArrowedRect, QVector2D(1, 1) - 2 * corner);
    KeepLumoBesideBubble();
}

/// Bubbles grow with their text, so a script's offset alone could hide the guide behind one: he stands beside it, no
/// higher than a little above it and as low as the offset puts him, unless he is to stand level with it. On the
/// bubble's right he stands past the buttons that stand out of its edge there: the bubble moves in by as much where it
/// can, so that he keeps his place, and else he moves out.
void DialogueBox::KeepLumoBesideBubble() {
    const QRectF box = Scene::CanvasBounds(this).adjusted(-tailRoom, 0, tailRoom, 0);
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    const bool isOnLeft = Scene::AnchorPoint(lumoRect).x() == 0;
    double right = box.right();
    for (const QQuickItem* button : QList<QQuickItem*>{nextButton, exitButtonOnDialogue}) {
        if (!isOnLeft && Scene::IsActiveInScene(button))
            right = std::max(right, Scene::CanvasBounds(button).right() + clearGap);
    }
    const double rise = guide.center().y() - box.center().y();
    const double lowest = std::min(isLumoLevel ? -mostLumoRise : rise, mostLumoRise);
    const QVector2D shift(isOnLeft ? box.left() - guide.right() : right - guide.left(),
                          float(std::clamp(rise, lowest, mostLumoRise) - rise));
    Scene::SetPosition(lumoRect, Scene::Position(lumoRect) + shift);
    GiveWay(right - box.right());
}

void DialogueBox::GiveWay(double way) {
    const QRectF moved = Scene::CanvasBounds(this).translated(gaveWay - way, 0);
    const double half = Stage::Current().CanvasSize().x() / 2.0;
    const auto isBeside = [&moved](const QRectF& info) {
        return info.intersects(moved.adjusted(-clearGap, -clearGap, clearGap, clearGap));
    };
    const bool fits = moved.left() >= -half + screenMargin && std::ranges::none_of(TableInfoBounds(), isBeside);
    const double wanted = way > 0 && fits ? way : 0;
    const double step = wanted - gaveWay;
    if (step == 0) return;
    gaveWay = wanted;
    SetPosition(Position() - QVector2D(float(step), 0));
    // The arrow keeps pointing where it did; the bubble's own units count as the canvas's across.
    const double canvasWidth = Scene::CanvasBounds(this).width();
    SetTailShift(tailShift + QPointF(step * (canvasWidth > 0 ? width() / canvasWidth : 1), 0));
}

/// The scripts' bubbles were laid out for a wide screen. Where the screen is too narrow for the bubble and the guide
/// between the side seats, the bubble gives up width to them and grows downwards instead.
bool DialogueBox::FitBetweenSideSeats(const Dialogue& dialogue) {
    return NarrowTo(dialogue, Stage::Current().CanvasSize().x() - 2 * sideSeatRoom);
}

bool DialogueBox::NarrowTo(const Dialogue& dialogue, double room) {
    const double excess = Whole().width() - room;
    if (excess <= 0) return false;
    SizeBox({float(std::max(leastBoxWidth, width() - excess)), dialogue.dialogueBoxWidthHeight.y() * unit});
    if (!dialogue.deactivateGirl) PlaceLumo(dialogue);
    return true;
}

QRectF DialogueBox::Whole() const {
    QRectF whole = Scene::CanvasBounds(this);
    const QList<QQuickItem*> parts{tutorialGirl, nextButton, exitButtonOnDialogue, dialogueImageBGObj};
    for (const QQuickItem* part : parts) {
        if (Scene::IsActiveInScene(part)) whole |= Scene::CanvasBounds(part);
    }
    return whole;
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

bool DialogueBox::IsGuideOverACard() const {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (!game) return false;
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    CardActors cards = game->PlayableCards() + PartnerCards();
    if (isOnMyCardsAllowed) {
        const CardActors mine = MyCards();
        cards.removeIf([&mine](const CardActor* card) { return mine.contains(card); });
    }
    if (game->GroundCards()) cards += game->GroundCards()->Items();
    return std::ranges::any_of(cards, [&guide](const CardActor* card) {
        return card && card->isVisible() && guide.intersects(Scene::CanvasBounds(card));
    });
}

/// The guide keeps his head below the table's information and its scores, standing lower beside his bubble, where
/// that leaves the players, the cards and the screen's foot in sight. Not over my partner's open hand, which lies
/// just below the header and grows when it is the one to play.
void DialogueBox::KeepLumoBelowTableInfo() {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    const auto isBelowGuide = [&guide](const CardActor* card) {
        const QRectF bounds = Scene::CanvasBounds(card);
        return card->isVisible() && bounds.right() > guide.left() && bounds.left() < guide.right();
    };
    const bool isOverPartnerCards = std::ranges::any_of(PartnerCards(), isBelowGuide);
    // The canvas counts upwards: a rectangle's top is its lower edge.
    double drop = 0;
    for (const QRectF& info : TableInfoBounds()) {
        if (info.intersects(guide)) drop = std::max(drop, guide.bottom() + clearGap - info.top());
    }
    if (drop <= 0) return;
    const QVector2D place = Scene::Position(lumoRect);
    Scene::SetPosition(lumoRect, place - QVector2D(0, float(drop)));
    // Above my partner's open hand he stands lower only out past its end.
    if (isOverPartnerCards) {
        if (!StepOffPartnerCards()) Scene::SetPosition(lumoRect, place);
        return;
    }
    const double foot = -Stage::Current().CanvasSize().y() / 2 + screenMargin;
    const auto isInSight = [&] {
        const QRectF standing = Scene::CanvasBounds(tutorialGirl);
        return !IsGuideOverACard() && standing.top() >= foot &&
               std::ranges::none_of(PartnerCards(), [&standing](const CardActor* card) {
                   const QRectF bounds = Scene::CanvasBounds(card);
                   return card->isVisible() && bounds.right() > standing.left() && bounds.left() < standing.right();
               });
    };
    if (isInSight() && (!IsGuideOverASeat() || StepPastSideSeat())) return;
    Scene::SetPosition(lumoRect, place);
}

bool DialogueBox::IsGuideOver(const QList<QRectF>& things) const {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    return std::ranges::any_of(things, [&guide](const QRectF& thing) { return thing.intersects(guide); });
}

bool DialogueBox::IsGuideOverTableInfo() const {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    return std::ranges::any_of(TableInfoBounds(), [&guide](const QRectF& info) { return info.intersects(guide); });
}

/// At the top of a narrow table the table's information may stand above the guide's side of his bubble and my
/// partner's open hand or a side player below it: there he stands level with his bubble on its other side, where that
/// leaves the players, the cards, the information and the exit button in sight, and the bubble's arrow turns to him.
bool DialogueBox::StandOnTheOtherSide(const Dialogue& dialogue, const QList<QRectF>& alsoInSight,
                                      bool isRisingOffPartnerCards) {
    const Placement placed = Placed();
    isLumoLevel = true;
    PlaceLumo(Across(dialogue));
    if (isRisingOffPartnerCards) {
        // Where the trick's label stands beside the bubble he stands below it, out past the end of the hand, and so
        // he does below the exit button where the bubble cannot move in from it.
        RiseOffPartnerCards();
        MoveInFromTheExit();
        DropBelow(alsoInSight + ExitButtonBounds());
        MoveOutPastPartnerCards();
    }
    const QVector2D half = Stage::Current().CanvasSize() / 2;
    const QRectF whole = Whole(), guide = Scene::CanvasBounds(tutorialGirl);
    const QQuickItem* exit = parentItem() ? parentItem()->findChild<QQuickItem*>("TutorialExit") : nullptr;
    const bool isOnScreen = whole.left() >= -half.x() + screenMargin && whole.right() <= half.x() - screenMargin &&
                            whole.top() >= -half.y() + screenMargin && whole.bottom() <= half.y() - screenMargin;
    if (isOnScreen && !IsGuideOverASeat() && !IsGuideOverACard() && !IsGuideOverTableInfo() &&
        !IsGuideOverTrumpSign() &&
        !(exit && Scene::IsActiveInScene(exit) && Scene::CanvasBounds(exit).intersects(guide)) &&
        std::ranges::none_of(alsoInSight, [&guide](const QRectF& thing) { return thing.intersects(guide); }))
        return true;
    PutBack(placed);
    return false;
}

void DialogueBox::MoveInFromTheExit() {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    const QList<QRectF> exit = ExitButtonBounds();
    if (exit.isEmpty() || !exit.first().intersects(guide) || guide.center().x() < Scene::CanvasBounds(this).right())
        return;
    const double shift = exit.first().left() - clearGap - guide.right();
    const QRectF moved = Scene::CanvasBounds(this).translated(shift, 0);
    const double half = Stage::Current().CanvasSize().x() / 2.0;
    const auto isBeside = [&moved](const QRectF& info) {
        return info.intersects(moved.adjusted(-clearGap, -clearGap, clearGap, clearGap));
    };
    if (moved.left() < -half + screenMargin || std::ranges::any_of(TableInfoBounds(), isBeside)) return;
    SetPosition(Position() + QVector2D(float(shift), 0));
    // The arrow keeps pointing where it did; the bubble's own units count as the canvas's across.
    const double canvasWidth = Scene::CanvasBounds(this).width();
    SetTailShift(tailShift - QPointF(shift * (canvasWidth > 0 ? width() / canvasWidth : 1), 0));
}

/// Where the screen is as narrow as a square one but no taller than a wide one, the header comes down to the side
/// seats, and the guide standing lower beside his bubble lies over a side player's photo: the bubble and he move in
/// from that side until he stands clear of it, as far as the screen and the other players let them.
bool DialogueBox::StepPastSideSeat() {
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    const double reach = Stage::Current().CanvasSize().x() / 2.0 - screenMargin;
    double shift = 0;
    for (const QRectF& seat : SeatBounds()) {
        if (!seat.intersects(guide)) continue;
        const double across =
            seat.center().x() < 0 ? seat.right() + seatGap - guide.left() : seat.left() - seatGap - guide.right();
        if (shift != 0 && (across > 0) != (shift > 0)) return false;
        shift = std::abs(across) > std::abs(shift) ? across : shift;
    }
    const QRectF whole = Whole().translated(shift, 0);
    if (shift == 0 || whole.left() < -reach || whole.right() > reach) return false;
    // The bubble covers no player that it left in sight where it stood.
    const auto coveredSeats = [this] {
        const QRectF bubble = Bubble();
        return std::ranges::count_if(SeatBounds(), [&bubble](const QRectF& seat) { return seat.intersects(bubble); });
    };
    const auto covered = coveredSeats();
    const QVector2D before = Position();
    SetPosition(before + QVector2D(float(shift), 0));
    if (IsGuideOverASeat() || IsGuideOverACard() || coveredSeats() > covered) {
        SetPosition(before);
        return false;
    }
    // The arrow keeps pointing where it did; the bubble's own units count as the canvas's across.
    const double canvasWidth = Scene::CanvasBounds(this).width();
    const double scale = canvasWidth > 0 ? width() / canvasWidth : 1;
    SetTailShift(tailShift - QPointF(shift * scale, 0));
    return true;
}

CardActors DialogueBox::PartnerCards() {
    const auto* game = dynamic_cast<const batak::BatakGamePaired*>(GamePlayControl::CurrentGame());
    return game ? game->OpenHandCards() : CardActors();
}

std::optional<double> DialogueBox::PartnerCardsTop(const QRectF& bubble) {
    std::optional<double> top;
    for (const CardActor* card : PartnerCards()) {
        if (!card || !card->isVisible()) continue;
        const QRectF bounds = Scene::CanvasBounds(card);
        if (bounds.right() < bubble.left() || bounds.left() > bubble.right()) continue;
        top = std::max(top.value_or(bounds.bottom()), bounds.bottom());
    }
    return top;
}

QList<QRectF> DialogueBox::MyHandRoom() const {
    QList<QRectF> room;
    if (const std::optional<double> top = OwnCardsTop()) {
        const double half = Stage::Current().CanvasSize().x() / 2.0;
        // The canvas counts upwards: the room reaches from the screen's foot to above my cards.
        const double foot = -Stage::Current().CanvasSize().y() / 2.0;
        room.append(QRectF(-half, foot, 2 * half, *top + pointedCardReach - foot));
    }
    return room;
}

QList<QRectF> DialogueBox::HandReachBounds() const {
    // A hand that drags a tile takes its whole way.
    if (hand && !hand->TravelPoints().isEmpty()) return hand->WayBounds();
    if (!hand || !hand->Target() || isAncestorOf(hand->Target())) return {};
    const QRectF glove = hand->DrawnBounds();
    if (glove.isNull()) return {};
    const auto* card = qobject_cast<const CardActor*>(hand->Target());
    if (!card) return {glove};
    // The hand goes along with its card.
    QList<QRectF> reach;
    for (const QPointF move : RestAndRaise(*card)) reach.append(glove.translated(move));
    return reach;
}

QList<QRectF> DialogueBox::PointedCardBounds() const {
    const auto* card = hand ? qobject_cast<const CardActor*>(hand->Target()) : nullptr;
    if (!card || !card->isVisible()) return {};
    QList<QRectF> places;
    for (const QPointF move : RestAndRaise(*card)) places.append(Scene::CanvasBounds(card).translated(move));
    return places;
}

std::optional<double> DialogueBox::OwnCardsTop() const {
    const auto* game = dynamic_cast<const batak::BatakGame*>(GamePlayControl::CurrentGame());
    if (!game) return std::nullopt;
    std::optional<double> top;
    for (const CardActor* card : game->PlayableCards()) {
        if (!card || !card->isVisible()) continue;
        // My partner's open hand lies across the table.
        const QRectF bounds = Scene::CanvasBounds(card);
        if (bounds.center().y() >= 0) continue;
        top = std::max(top.value_or(bounds.bottom()), bounds.bottom());
    }
    return top;
}

double DialogueBox::RoomBelowTableCards(const QRectF& bubble) {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    double room = std::numeric_limits<double>::max();
    if (!game || !game->GroundCards()) return room;
    for (const CardActor* card : game->GroundCards()->Items()) {
        if (!card || !card->isVisible()) continue;
        const QRectF bounds = Scene::CanvasBounds(card);
        // The canvas counts upwards: a card wholly below the bubble is out of its way.
        if (bounds.right() < bubble.left() || bounds.left() > bubble.right() || bounds.bottom() < bubble.top())
            continue;
        room = std::min(room, bounds.top() - handGap - bubble.bottom());
    }
    return room;
}

QRectF DialogueBox::Bubble() const {
    QRectF bubble = Scene::CanvasBounds(this);
    if (Scene::IsActiveInScene(nextButton)) bubble |= Scene::CanvasBounds(nextButton);
    return bubble;
}

QRectF DialogueBox::BubbleAndTail() const {
    QRectF bubble = Bubble();
    for (const QQuickItem* tail : findChildren<QQuickItem*>("BubbleTail")) {
        if (Scene::IsActiveInScene(tail)) bubble |= Scene::CanvasBounds(tail);
    }
    return bubble;
}

void DialogueBox::KeepOnScreen(double left, double right) {
    const QRectF whole = Whole();
    const QVector2D half = Stage::Current().CanvasSize() / 2;
    float rise = ShiftInto(whole.top(), whole.bottom(), half.y() - screenMargin);
    // The words are often about one of my cards, so the bubble leaves their corners in sight, as far as the screen's
    // top and the cards on the table let it: those it must not cover.
    if (const std::optional<double> cardsTop = OwnCardsTop()) {
        const QRectF bubble = Bubble().translated(0, rise);
        const double above = *cardsTop + handGap - bubble.top();
        const double room = std::min(half.y() - screenMargin - (whole.bottom() + rise), RoomBelowTableCards(bubble));
        rise += float(std::clamp(above, 0.0, std::max(0.0, room)));
    }
    // So does a bubble over the corners of my partner's open hand: it stands as high as the screen's top lets it,
    // since those cards grow taller when they are the ones to play.
    const QRectF bubble = Bubble().translated(0, rise);
    if (const std::optional<double> partnerTop = PartnerCardsTop(bubble);
        partnerTop && bubble.top() < *partnerTop && bubble.bottom() > *partnerTop)
        rise += float(std::max(0.0, half.y() - screenMargin - (whole.bottom() + rise)));
    const QVector2D shift(ShiftBetween(whole.left(), whole.right(), left, right), rise);
    SetPosition(Position() + shift);
    // The arrow keeps pointing where it did; the canvas counts upwards, the bubble's own units downwards.
    const double canvasWidth = Scene::CanvasBounds(this).width();
    const double scale = canvasWidth > 0 ? width() / canvasWidth : 1;
    SetTailShift(QPointF((gaveWay - shift.x()) * scale, shift.y() * scale));
}

/// Over a result the guide, standing level with his bubble beside the panel's top, rises until his feet are above the
/// panel, as far as his rise beside the bubble and the screen's top allow. The bubble stays where it stands.
void DialogueBox::KeepLumoAboveResult() {
    const BaseOfMenu* result = MenuManager::GetMenu(Menus::GameResult);
    const auto* panel = result ? result->findChild<QQuickItem*>("ResultPanel") : nullptr;
    if (!panel || !Scene::IsActiveInScene(panel)) return;
    // The panel pops in: it is kept clear of at its full size.
    QRectF bounds = Scene::CanvasBounds(panel);
    if (panel->scale() > 0) {
        const QSizeF full = bounds.size() / panel->scale();
        bounds = QRectF(bounds.center() - QPointF(full.width(), full.height()) / 2, full);
    }
    const QRectF guide = Scene::CanvasBounds(tutorialGirl);
    if (!guide.intersects(bounds)) return;
    const QRectF box = Scene::CanvasBounds(this);
    const double top = Stage::Current().CanvasSize().y() / 2.0 - screenMargin;
    // The canvas counts upwards: a rectangle's top is its lower edge.
    const double rise = std::min({bounds.bottom() + clearGap - guide.top(),
                                  box.center().y() + mostLumoRise - guide.center().y(), top - guide.bottom()});
    if (rise > 0) Scene::SetPosition(lumoRect, Scene::Position(lumoRect) + QVector2D(0, float(rise)));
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
