/*
 * Runs one card from deal to result. Initialize comes first: it stores the counts, the winner and
 * the prize source and starts the pick. Setup then lays prizes and foils and starts the timer. The
 * spots report back through events: OnScratch drives the particles, OnCompleteErase counts opened
 * prizes, and both CheckReward and the timer end in FinishGame, which isFinished lets through once
 * per card. Cells, areas, ids and flags all share the spot number as index.
 */
#include "rewards/scratch/ScratchCardManager.h"

#include "app/utils/PlayerPrefsUtils.h"
#include "platform/scene/Templates.h"

namespace tessel::rewards {

namespace {

const QString scratchHelperKey = "ScratchHelper";

}  // namespace

bool ScratchCardManager::CanShowScratchHelpAnim() {
    // The help counts as wanted while nothing is stored under the key.
    return PlayerPrefsUtils::GetBool(scratchHelperKey, true);
}

int ScratchCardManager::GridColumns() const {
    // At least one, because Initialize divides by it; a property that is missing or not a number
    // reads as 0.
    return std::max(1, scratchableAreasGroup->property("columns").toInt());
}

double ScratchCardManager::GridSpacing() const {
    return scratchableAreasGroup->property("spacing").toDouble();
}

void ScratchCardManager::Trigger(const QString& name) {
    if (scratchCardAnimator) scratchCardAnimator->SetTrigger(name);
}

void ScratchCardManager::Initialize(SCRATCH_CARD_TYPE cardType, int count, int countForWin, int winner,
                                    ItemSource getItem) {
    type = cardType;
    itemCount = std::max(0, count);
    itemCountForWin = countForWin;
    winnerId = winner;
    // Only kept here; SetupCoroutine asks it for each spot's prize.
    GetItem = std::move(getItem);
    openedItems.clear();
    openedItemSlots.assign(itemCount, false);
    itemIds.assign(itemCount, -1);
    currentScratchStatuses.assign(itemCount, false);
    openedItemCount = 0;
    isFinished = false;
    // Rounds up, so that a part-filled row gets its full height: 7 spots in 3 columns give (7 + 2)
    // / 3 = 3 rows. With slots of 104 and a spacing of 6 the card is 110 * 3 + 122 = 452 high. The
    // height must be set before the loop below hands it to the cards of the fan.
    const int rows = (itemCount + GridColumns() - 1) / GridColumns();
    SetCardHeight((slotSize + GridSpacing()) * rows + templateBaseHeight);
    areaChildGO->SetActive(false);
    for (SelectableScratchCard* card : selectableScratchCards) {
        card->SetLooks(scratchCardArgs);
        card->Setup(itemCount, type, slotSize, GridSpacing(), cardHeight);
    }
    selectScratchCardController->StartAnim();
    ResetScratchingStatuses();
}

void ScratchCardManager::Setup(Callback onComplete) {
    StartCoroutine(SetupCoroutine(std::move(onComplete)), "SetupCoroutine");
}

Routine ScratchCardManager::SetupCoroutine(Callback onComplete) {
    areaChildGO->SetActive(true);
    while (items.size() < itemCount) items.append(Instantiate<ScratchItem>(itemTemplate, slotsGroup));
    while (scratchableAreas.size() < itemCount) {
        auto* area = Instantiate<ScratchableAreaParent>(scratchableAreaTemplate, scratchableAreasGroup);
        area->setObjectName(QString("Spot%1").arg(scratchableAreas.size()));
        scratchableAreas.append(area);
    }
    // The pools only grow: a card with fewer spots uses the front of each list and hides the rest.
    activeItems = items.mid(0, itemCount);
    activeScratchableAreas = scratchableAreas.mid(0, itemCount);
    for (int i = 0; i < items.size(); ++i) items[i]->SetActive(i < itemCount);
    for (int i = 0; i < scratchableAreas.size(); ++i) scratchableAreas[i]->SetActive(i < itemCount);
    // Both grids take the cell size, so that a spot's foil covers its prize exactly.
    for (QQuickItem* cell : activeItems) cell->setSize({slotSize, slotSize});
    for (QQuickItem* cell : activeScratchableAreas) cell->setSize({slotSize, slotSize});
    // Leaves a frame between sizing the cells and CheckDependencies, which reads the area's width
    // and height to fix the pixel size of its picture.
    co_await NextFrame();

    const ScratchCardArgsByType* looks = ArgsOf(scratchCardArgs, type);
    for (int i = 0; i < itemCount; ++i) {
        ScratchableAreaParent* parent = activeScratchableAreas[i];
        if (looks) parent->scratchSurfaceSprite = looks->surfaceSprite;
        parent->CheckDependencies();
        ScratchableArea& area = parent->Area();
        // Areas are reused from card to card, so the previous card's listeners come off before new
        // ones go on; otherwise one opened spot could be reported more than once.
        area.OnScratchEvent.RemoveListener(this, &ScratchCardManager::OnScratch);
        area.GetEraseProgress().OnCompleted.RemoveListener(this, &ScratchCardManager::OnCompleteErase);
        area.GetEraseProgress().OnProgress.RemoveListener(this, &ScratchCardManager::OnEraseProgress);
        area.Reset();
        // The spot number becomes the meter's id and comes back with each event, where it indexes
        // the lists. This call also lets a completed meter measure again.
        area.GetEraseProgress().SetupErase(normalizedOpenPercent, onProgressDifference, i);
        area.GetEraseProgress().OnCompleted.AddListener(this, &ScratchCardManager::OnCompleteErase);
        if (CanShowScratchHelpAnim())
            area.GetEraseProgress().OnProgress.AddListener(this, &ScratchCardManager::OnEraseProgress);
        area.OnScratchEvent.AddListener(this, &ScratchCardManager::OnScratch);

        const ScratchItemArgs prize = GetItem ? GetItem(i) : ScratchItemArgs{};
        activeItems[i]->SetItem(prize.Product ? &*prize.Product : nullptr, prize.ItemSprite, prize.Index);
        // Spots with equal prizes share one counter. Setting it to zero repeatedly does no harm,
        // as the loop does not suspend and no spot can open meanwhile.
        openedItems[prize.Index] = 0;
        itemIds[i] = prize.Index;
    }
    if (looks) {
        cardBackground->SetSprite(Sprite(looks->cardBackgroundSprite));
        for (ScratchItem* cell : activeItems) cell->SetBackground(looks->slotBackground);
    }
    for (const ScratchCardArgsByType* entry : scratchCardArgs) Scene::SetActive(entry->title, entry == looks);
    Trigger(CanShowScratchHelpAnim() ? "scratchHelper" : "ready");
    if (onComplete) onComplete();
    // Started after the deal is reported, so the waiting time does not include laying out the
    // card.
    autoScratch = StartCoroutine(AutoScratchCoroutine(), "AutoScratchCoroutine");
}

Routine ScratchCardManager::AutoScratchCoroutine() {
    co_await WaitSeconds(autoScratchTime);
    // False because this routine is itself the one that autoScratch holds.
    FinishGame(false);
}

void ScratchCardManager::OnScratch(QVector3D worldPosition, TouchPhase lastPhase, int id, bool onEraseProgress) {
    if (id < 0 || id >= int(currentScratchStatuses.size())) return;
    currentScratchStatuses[id] = onEraseProgress;
    // Comes after the spot's own flag is stored, so a finger that rests or lifts ends the
    // scratching even if the meter moved in the same event.
    if (lastPhase == TouchPhase::Stationary || lastPhase == TouchPhase::Ended) ResetScratchingStatuses();
    isScratching = GetTotalScratchingStatus();
    // The particles are switched only when the state changes, not at every move of the finger.
    if (isParticlePlaying && !isScratching) scratchParticle->Stop();
    if (!isParticlePlaying && isScratching) scratchParticle->Play();
    isParticlePlaying = isScratching;
    Scene::SetCanvasPosition(scratchParticle, worldPosition.toVector2D());
}

void ScratchCardManager::OnEraseProgress(float, int) {
    // Progress on one spot ends the help for the whole card, so the listener leaves every area.
    for (ScratchableAreaParent* area : activeScratchableAreas)
        area->Area().GetEraseProgress().OnProgress.RemoveListener(this, &ScratchCardManager::OnEraseProgress);
    PlayerPrefsUtils::SetBool(scratchHelperKey, false);
    Trigger("ready");
}

void ScratchCardManager::OnCompleteErase(float, int id) {
    // A spot counts once; a repeated report would bring its prize too close to a win.
    if (id < 0 || id >= itemCount || openedItemSlots[id]) return;
    ++openedItemCount;
    ++openedItems[itemIds[id]];
    activeItems[id]->SetFilter(false);
    openedItemSlots[id] = true;
    CheckReward();
}

void ScratchCardManager::CheckReward() {
    if (isFinished) return;
    // Decided when all spots are open or one prize has been uncovered often enough. With
    // itemCountForWin 3 and opened ids 7, 2, 7, 7, the fourth opening raises openedItems[7] to 3
    // and finishes the card.
    bool isDecided = openedItemCount >= itemCount;
    for (int spot = 0; !isDecided && spot < itemCount; ++spot)
        isDecided = openedItems[itemIds[spot]] >= itemCountForWin;
    if (isDecided) FinishGame(true);
}

void ScratchCardManager::FinishGame(bool stopCoroutine) {
    if (isFinished) return;
    isFinished = true;
    if (stopCoroutine) autoScratch.Stop();
    isScratching = false;
    for (ScratchItem* cell : activeItems) {
        const bool isWinner = cell->ItemId() == winnerId;
        cell->SetFilter(!isWinner);
        cell->SetWin(isWinner);
    }
    // Each call raises a last Ended event; OnScratch is still listening and uses it to clear the
    // statuses and stop the particles.
    for (ScratchableAreaParent* area : activeScratchableAreas) area->Area().SetCanScratch(false);
    OnComplete.Execute();
    for (ScratchableAreaParent* area : activeScratchableAreas) {
        area->Area().OnScratchEvent.RemoveListener(this, &ScratchCardManager::OnScratch);
        area->Area().GetEraseProgress().OnCompleted.RemoveListener(this, &ScratchCardManager::OnCompleteErase);
    }
    Trigger("autoScratch");
    scratchParticle->Stop();
    isParticlePlaying = false;
}

// Restores only the foil. The counters, isFinished and the listeners stay as they are until
// Initialize and Setup run for the next card.
void ScratchCardManager::ResetCardManager() {
    for (ScratchableAreaParent* area : activeScratchableAreas) area->Area().Reset();
}

}  // namespace tessel::rewards
