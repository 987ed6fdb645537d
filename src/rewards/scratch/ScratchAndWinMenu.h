#pragma once

#include "platform/system/AudioSource.h"
#include "rewards/mini_games/BaseOfMiniGameMenu.h"
#include "rewards/scratch/BuyableScratchCard.h"
#include "rewards/scratch/ScratchCardManager.h"

namespace tessel::rewards {

NAMED_ENUM(CARD_STATE, BUY_CARD = 0, SCRATCH_CARD = 1);

/// The picture of each kind of prize.
class ArgsByItemTag : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(PRODUCT_TYPES, type, PRODUCT_TYPES::CHIP);
    SCENE_VALUE(QString, image);
};

/// Scratch and win: the player buys a card, picks it from a fan and rubs its spots open; the server has already
/// drawn what it pays, which goes to the collect screen.
class ScratchAndWinMenu : public BaseOfMiniGameMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(tessel::rewards::ArgsByItemTag, itemArgs);
    SCENE_REF(tessel::rewards::ScratchCardManager, scratchCardManager);
    SCENE_REF(SceneNode, buyCardCanvasGroup);
    /// The fan and the card, shown in SCRATCH_CARD.
    SCENE_REF(SceneNode, scratchCardGroup);
    SCENE_REF(ClipAnimator, panelAnimator);
    SCENE_REF(SceneNode, loseFilter);
    /// The pause between two scratching sounds, in seconds.
    SCENE_VALUE(float, offsetBetweenCycles, 0.15f);
    SCENE_LIST(tessel::rewards::BuyableScratchCard, buyableScratchCards);
    SCENE_REF(Button, leaderboardBtn);

public:
    static constexpr double dealDelaySeconds = 1;
    static constexpr double rewardWaitSeconds = 2;

    bool IsRunning() const override { return isRunning || !buttonsActive; }
    CARD_STATE ScratchCardState() const { return scratchCardState; }
    void SetScratchCardState(CARD_STATE state);
    void OnClickBuyCard(SCRATCH_CARD_TYPE cardType, int index);
    void ReturnPreviousMenu() override;

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;

    QString SoundPrefix() const override { return "MiniGames/ScratchAndWin/"; }
    std::unique_ptr<AbstractSFSZoneRequest> ConfigRequest() const override;
    std::unique_ptr<BaseOfMiniGamePlayRequest> PlayRequest() const override;
    void OnConfig(const std::shared_ptr<BaseOfMiniGameConfigViewModel>& config) override;
    void OnResponse(const std::shared_ptr<BaseOfMiniGameResponseViewModel>& response) override;
    void SetButtonStatus(bool gameButtonsOn, bool headerButtons) override;
    void UpdateChip() override;
    using BaseOfMiniGameMenu::UpdateChip;

private:
    /// The scratching sound, whose length sets the rhythm of its repeats.
    AudioClip scratchSound;

    const ScratchAndWinConfigViewModel* Config() const;
    const ScratchAndWinResponseViewModel* PlayAnswer() const;
    void OnScratchAndWinConfig(const std::shared_ptr<ScratchAndWinConfigViewModel>& config);
    void OnRunScratchAndWin(const std::shared_ptr<ScratchAndWinResponseViewModel>& answer);
    void ShowGroups();
    void SetupBuyableCards();
    /// Whether the answer can be dealt on the chosen card: every spot and the prize name one of its prizes.
    bool IsDealable(const ScratchAndWinResponseViewModel& answer) const;
    ScratchCardManager::ScratchItemArgs GetItem(int spot) const;
    QString PictureOf(PRODUCT_TYPES type) const;
    void ScratchCardOnComplete();
    void RestartAfterScratch();
    Routine InitializeManager();
    Routine PlayScratchSound();
    Routine PlayReward(double waitSecond, std::optional<ProductItem> product);

    std::optional<ScratchCard> selectedScratch;
    RoutineHandle scratchSoundCoroutine;
    Subscriptions listening;
    CARD_STATE scratchCardState = CARD_STATE::BUY_CARD;
    bool isRunning = false;
};

}  // namespace tessel::rewards
