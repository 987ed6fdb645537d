#pragma once

#include <QQmlComponent>
#include <map>

#include "platform/scene/animation/ParticleEmitter.h"
#include "rewards/scratch/ScratchItem.h"
#include "rewards/scratch/ScratchableAreaParent.h"
#include "rewards/scratch/SelectScratchCardController.h"

namespace tessel::rewards {

/// The card of scratch and win: it is picked from a fan, rubbed open spot by spot, and resolves as soon as the
/// uncovered spots show enough equal prizes, when all are open, or after a while by itself. The server has decided the
/// prize before the card is dealt; the spots only decide when it shows.
class ScratchCardManager : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, slotSize, 104);
    SCENE_VALUE(float, normalizedOpenPercent, 0.55f);
    SCENE_REF(QQuickItem, slotsGroup);
    SCENE_REF(QQuickItem, scratchableAreasGroup);
    SCENE_TEMPLATE(scratchableAreaTemplate);
    SCENE_TEMPLATE(itemTemplate);
    SCENE_REF(Picture, cardBackground);
    SCENE_LIST(tessel::rewards::ScratchCardArgsByType, scratchCardArgs);
    SCENE_LIST(tessel::rewards::SelectableScratchCard, selectableScratchCards);
    SCENE_REF(tessel::rewards::SelectScratchCardController, selectScratchCardController);
    SCENE_REF(ParticleEmitter, scratchParticle);
    SCENE_VALUE(float, autoScratchTime, 20);
    SCENE_REF(SceneNode, areaChildGO);
    SCENE_OPTIONAL(ClipAnimator, scratchCardAnimator);

public:
    static constexpr double templateBaseHeight = 122;
    static constexpr float onProgressDifference = 0.0001f;

    /// What one spot hides.
    struct ScratchItemArgs {
        int Index = -1;
        std::optional<ProductItem> Product;
        QString ItemSprite;
    };
    using ItemSource = std::function<ScratchItemArgs(int spot)>;

    /// The card's height; the template sizes the card by it.
    SCENE_STATE(double, cardHeight, SetCardHeight, 346);

    void Initialize(SCRATCH_CARD_TYPE cardType, int count, int countForWin, int winner, ItemSource getItem);
    void Setup(Callback onComplete);
    void ResetCardManager();
    void ResetScratchingStatuses() { std::fill(currentScratchStatuses.begin(), currentScratchStatuses.end(), false); }
    bool GetTotalScratchingStatus() const { return std::ranges::any_of(currentScratchStatuses, std::identity()); }

    bool IsScratching() const { return isScratching; }
    int OpenedItemCount() const { return openedItemCount; }
    const QList<ScratchItem*>& ActiveItems() const { return activeItems; }
    const QList<ScratchableAreaParent*>& ActiveAreas() const { return activeScratchableAreas; }
    /// Whether the help animation and the pointing hand may still show; stored, and cleared by the first scratch.
    static bool CanShowScratchHelpAnim();

    Event<> OnComplete;

private:
    Routine SetupCoroutine(Callback onComplete);
    Routine AutoScratchCoroutine();
    void OnScratch(QVector3D worldPosition, TouchPhase lastPhase, int id, bool onEraseProgress);
    void OnEraseProgress(float progress, int id);
    void OnCompleteErase(float progress, int id);
    void CheckReward();
    void FinishGame(bool stopCoroutine);
    void Trigger(const QString& name);
    int GridColumns() const;
    double GridSpacing() const;

    QList<ScratchItem*> items;
    QList<ScratchItem*> activeItems;
    QList<ScratchableAreaParent*> scratchableAreas;
    QList<ScratchableAreaParent*> activeScratchableAreas;
    std::map<int, int> openedItems;
    std::vector<bool> openedItemSlots;
    std::vector<int> itemIds;
    std::vector<bool> currentScratchStatuses;
    ItemSource GetItem;
    RoutineHandle autoScratch;
    SCRATCH_CARD_TYPE type = SCRATCH_CARD_TYPE::GOLD_SCRATCHER;
    int openedItemCount = 0;
    int itemCount = 0;
    int itemCountForWin = 0;
    int winnerId = -1;
    bool isScratching = false;
    bool isFinished = false;
    bool isParticlePlaying = false;
};

}  // namespace tessel::rewards
