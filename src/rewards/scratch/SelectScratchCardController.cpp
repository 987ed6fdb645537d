/*
 * Deals the fan, lets it rise and settle, then answers a pick by dropping the other cards and
 * bringing the chosen one to the middle. StartAnim must run first: it fills sequences and
 * currentAnchoredYPositions, which run parallel to selectableScratches, and clears isClicked,
 * which refuses picks until then. When the fan has grown to full size after a pick, the manager's
 * Setup runs, and its callback swaps the fan for the scratch card.
 */
#include "rewards/scratch/SelectScratchCardController.h"

#include "rewards/scratch/ScratchCardManager.h"

namespace tessel::rewards {

namespace {

// The fan from the left: each card's place below the screen and its tilt.
constexpr std::array<QVector2D, 7> anchoredStartPositions{
    QVector2D(-330, -946), QVector2D(-220, -880), QVector2D(-110, -846), QVector2D(0, -836),
    QVector2D(110, -846),  QVector2D(220, -880),  QVector2D(330, -946)};
constexpr std::array<float, 7> rotationZ{30, 20, 10, 0, -10, -20, -30};
constexpr float fanScale = 0.6f;
constexpr float riseY = 646;
constexpr float settleY = -50;
constexpr float dropY = -530;

}  // namespace

void SelectScratchCardController::SetButtons(bool on) {
    for (SelectableScratchCard* card : selectableScratches) card->SetInteractable(on);
}

void SelectScratchCardController::StartAnim() {
    selectHandAnimator->SetTrigger("idle");
    for (const Tween& sequence : sequences) sequence.Kill();
    sequences.clear();
    scratchCardsStates->SetState(SCRATCH_CARDS_STATES::FAKE_CARDS);
    SetButtons(false);
    fan->SetScale(fanScale);
    currentAnchoredYPositions.clear();
    // Cards beyond the seven places are left undealt and, having no sequence, cannot be picked.
    const int count = std::min(int(selectableScratches.size()), int(anchoredStartPositions.size()));
    for (int i = 0; i < count; ++i) {
        SelectableScratchCard* card = selectableScratches[i];
        card->SetPosition(anchoredStartPositions[i]);
        card->SetRotation({0, 0, rotationZ[i]});
        currentAnchoredYPositions.push_back(anchoredStartPositions[i].y());
        sequences.push_back(Tweens::Sequence(card));
    }
    MoveAnchoredY(riseY, 0.7f, {});
    // Queued behind the rise. A pick made while the fan still moves sets isClicked, so the hand
    // does not then prompt for another.
    MoveAnchoredY(settleY, 0.3f, Guarded(this, [this] {
                      if (!isClicked && scratchCardManager->CanShowScratchHelpAnim())
                          selectHandAnimator->SetTrigger("select");
                  }));
    SetButtons(true);
    isClicked = false;
}

// Keeps each card's target height instead of reading its present one, so moves can be queued
// before earlier ones end: the centre card goes from -836 to -190, then to -240, and to -770 when
// another card is picked. Only the first card moved carries onComplete, so it is not run once per
// card.
void SelectScratchCardController::MoveAnchoredY(float additionalY, float time, Callback onComplete, int excludeIndex) {
    bool isFirst = true;
    for (int i = 0; i < int(sequences.size()); ++i) {
        if (i == excludeIndex) continue;
        currentAnchoredYPositions[i] += additionalY;
        Tween move = Tweens::MoveY(selectableScratches[i], currentAnchoredYPositions[i], time);
        if (isFirst && onComplete) move.OnComplete(onComplete);
        isFirst = false;
        // A finished sequence takes no more steps.
        if (!sequences[i].IsActive()) sequences[i] = Tweens::Sequence(selectableScratches[i]);
        sequences[i].Append(move);
    }
}

void SelectScratchCardController::OnSelectScratch(int index) {
    // One pick per deal.
    if (isClicked || index < 0 || index >= int(sequences.size())) return;
    isClicked = true;
    selectHandAnimator->SetTrigger("idle");
    SetButtons(false);
    MoveAnchoredY(dropY, 1, {}, index);
    SelectableScratchCard* picked = selectableScratches[index];
    // The drop skipped this card, but its own rise may still be running and would pull against the
    // move to the middle.
    sequences[index].Kill();
    picked->SetAsLastSibling();
    Tweens::Move(picked, {0, 0}, selectCardTime);
    Tweens::Rotate(picked, {0, 0, 0}, selectCardTime);
    Tweens::Scale(fan, 1, selectCardTime).OnComplete(Guarded(this, [this] {
        scratchCardManager->Setup(Guarded(this, [this] {
            scratchCardsStates->SetState(SCRATCH_CARDS_STATES::SCRATCH_CARD);
            selectHandAnimator->SetTrigger("fadeOut");
        }));
    }));
}

}  // namespace tessel::rewards
