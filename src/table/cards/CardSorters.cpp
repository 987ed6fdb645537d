/*
 * Turns a list of cards into one move per card. The ellipse, line and point layouts each build a
 * CardActor::MoveArgs and pass it through Send, which fills in the timing and starts the move. The
 * slot layout builds no moves and hands its cards to the slot controller instead. The sorters keep
 * no list of their own, so the caller passes the cards in display order each time.
 */
#include "table/cards/CardSorters.h"

#include "app/GameManager.h"
#include "app/utils/MathUtils.h"
#include "platform/system/Error.h"
#include "table/game/GamePlayControl.h"
#include "table/input/GameInputControl.h"
#include "table/slots/ISlotController.h"

namespace tessel {
namespace {

constexpr float fadedAlpha = 0.1f;

// Takes the step by value and sets its time and deactivation last, so whatever the caller put in
// those two fields is overwritten.
void Send(CardActor* card, CardActor::MoveArgs step, float animTime, bool isDeactiveAfterSort, bool isImmediately) {
    step.animTime = isImmediately ? 0 : animTime;
    step.isDeactiveOnComplete = isDeactiveAfterSort;
    card->MoveCard(step);
}

/// How many intervals the item at `index` lies from the middle of `count` items.
float FromMiddle(int index, int count) {
    // With 4 items the results are -1.5, -0.5, 0.5 and 1.5; with 3 they are -1, 0 and 1, so a
    // block stays centred for odd and even counts alike.
    return float(index) - float(count - 1) / 2;
}

}  // namespace

EllipseCardSorter::EllipseCardSorter(float maxDistance, float radiusMultiplier, float centerOffsetY,
                                     QVector2D startPosition, QQuickItem* sortRect, bool isBack)
    : MaxDistance(maxDistance),
      RadiusMultiplier(radiusMultiplier),
      CenterOffsetY(centerOffsetY),
      StartPosition(startPosition),
      SortRect(sortRect) {
    // The parameter hides the member of the same name here, so the setter is what reaches the
    // member.
    SetIsBack(isBack);
}

void EllipseCardSorter::Sort(const CardActors& cards, float animTime, bool isDeactiveAfterSort, bool isImmediately) {
    const QVector2D start = StartPlacement ? StartPlacement->Position() : StartPosition;
    // SortRect has to be alive at this point, because its size is read on each layout, even for an
    // empty list.
    const MathUtils::Fan fan =
        MathUtils::CalculateEllipse(int(cards.size()), MaxDistance, 0, MaxOneLineCardCount, CenterOffsetY,
                                    RadiusMultiplier, QVector3D(start), SortRect->size());
    for (qsizetype i = 0; i < cards.size(); ++i) {
        const QVector3D lean = fan.rotations[i];
        // A flipped card is mirrored, and so is its lean.
        const QVector3D rotation(lean.x(), isBack ? 180 : 0, isBack ? -lean.z() : lean.z());
        CardActor::MoveArgs step(fan.positions[i].toVector2D(), CardScale, rotation);
        step.CanSaveLastArgs = true;
        Send(cards[i], step, animTime, isDeactiveAfterSort, isImmediately);
    }
}

LineCardSorter::LineCardSorter(QVector3D rotation, float cardScale, QVector2D posInterval, QVector2D middlePos)
    : Rotation(rotation), PosInterval(posInterval), MiddlePos(middlePos) {
    // The scale is a field of the base class, so it cannot stand in the initialiser list above.
    CardScale = {cardScale, cardScale};
}

void LineCardSorter::Sort(const CardActors& cards, float animTime, bool isDeactiveAfterSort, bool isImmediately) {
    const int count = int(cards.size());
    // Rounds up: 13 cards give one row, 14 give (14 + 12) / 13 = 2, and none give 0.
    // MaxOneLineCardCount must not be zero.
    const int rows = (count + MaxOneLineCardCount - 1) / MaxOneLineCardCount;
    for (int i = 0; i < count; ++i) {
        const int row = i / MaxOneLineCardCount;
        const int cardsInRow = std::min(MaxOneLineCardCount, count - row * MaxOneLineCardCount);
        // Each row is centred by its own length. Of 14 cards, the last has row 1 and is alone
        // there, so its cell is (0, -0.5), while the first card's is (-6, 0.5). The minus sign
        // gives earlier rows the larger y.
        const QVector2D cell(FromMiddle(i % MaxOneLineCardCount, cardsInRow), -FromMiddle(row, rows));
        CardActor::MoveArgs step(MiddlePos + cell * PosInterval, CardScale, Rotation);
        step.CanSaveLastArgs = CanSaveLastArgs;
        Send(cards[i], step, animTime, isDeactiveAfterSort, isImmediately);
    }
}

void PointCardSorter::Sort(const CardActors& cards, float animTime, bool isDeactiveAfterSort, bool isImmediately) {
    for (CardActor* card : cards) {
        // The lookup uses the card's UsedPlayerId, so that must be set before the layout when each
        // seat has its own spot. With a single placement the id makes no difference.
        CardActor::MoveArgs step(*Require(GetPlacement(card->UsedPlayerId), "The card's placement"));
        // Only an animated move can drop the rotation; an immediate one takes the placement's even
        // when UseRotation is false.
        if (!UseRotation && !isImmediately) step.ToRotation.reset();
        if (UseFadeOut) step.fadeoutAlpha = fadedAlpha;
        step.changeSiblingIndex = ChangeSibling;
        Send(card, step, animTime, isDeactiveAfterSort, isImmediately);
    }
}

// The deactivation flag is ignored here.
void SlotCardSorter::Sort(const CardActors& cards, float animTime, bool, bool isImmediately) {
    const GameInputControl* input = GameManager::GamePlayControl()->GameInputControl();
    for (CardActor* card : cards) {
        // Without an input control no card counts as held, and all of them are placed.
        const bool isHeld = input && input->HoldingCards().contains(card);
        if (!isHeld) slotController->PutNotChange(card, animTime, isImmediately);
    }
}

void SlotCardSorter::Remove(CardActor* card) {
    slotController->Remove(card);
}

}  // namespace tessel
