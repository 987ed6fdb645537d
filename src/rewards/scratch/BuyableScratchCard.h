#pragma once

#include <map>

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "rewards/scratch/InfoRewardItem.h"
#include "store/ads/objects/AdEventArgs.h"
#include "store/videos/BaseRewardedVideoBtn.h"
#include "ui/products/BetController.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::rewards {

using ScratchCard = ScratchAndWinConfigViewModel::ScratchCard;
using ScratchCardAction = std::function<void(SCRATCH_CARD_TYPE, int)>;

/// A panel of cards on offer, with the list of what they may hold.
class BuyableScratchCard : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(ClipAnimator, animator);
    SCENE_REF(RecyclingList, infinityScrollView);
    SCENE_REF(Button, infoBtn);
    /// The buy button of the chips panel; the video panel's video button plays by itself.
    SCENE_OPTIONAL(Button, buyBtn);

public:
    virtual SCRATCH_CARD_TYPE CardType() const = 0;
    virtual bool IsActivatable() const = 0;
    virtual void SetData(const std::vector<ScratchCard>& scratchCards, ScratchCardAction onClick, float betPercentage);
    virtual void UpdateButtons() = 0;
    virtual void OnClickBuyCard() = 0;
    void OnClickInfoButton(bool open);
    const std::optional<ScratchCard>& ChosenCard() const { return currentlyChosenScratchCard; }

protected:
    void OnCreated() override;
    void OnDeactivated() override;
    void Reload(int index, InfoRewardItem& item);
    void FillPrizeList();
    static std::vector<ScratchAndWinConfigViewModel::Item> SortedItems(const ScratchCard& card);
    void PlayChosen();

    /// Each card on offer, by its index, and what plays it.
    std::map<int, Callback> scratchCardsDict;
    std::optional<ScratchCard> currentlyChosenScratchCard;
    std::vector<ScratchAndWinConfigViewModel::Item> items;
    std::vector<ScratchCard> cards;
    bool isInfoOpen = false;
};

/// The gold card, bought with chips at the price that the stepper shows.
class BuyableScratchCardChips : public BuyableScratchCard {
    Q_OBJECT
    QML_ELEMENT
    /// 1 when the player can pay, 0 when not.
    SCENE_REF(UIUpdaterByState, buttonState);
    SCENE_REF(BetController, betController);
    SCENE_REF(Label, buyButtonText);

public:
    SCRATCH_CARD_TYPE CardType() const override { return SCRATCH_CARD_TYPE::GOLD_SCRATCHER; }
    bool IsActivatable() const override { return true; }
    void SetData(const std::vector<ScratchCard>& scratchCards, ScratchCardAction onClick, float betPercentage) override;
    void UpdateButtons() override;
    void OnClickBuyCard() override { PlayChosen(); }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnBetIndexChange(int index, qint64 amount);
};

/// The blue card, free for a rewarded video.
class BuyableScratchCardRewarded : public BuyableScratchCard {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(store::BaseRewardedVideoBtn, rewardedVideoBtn);

public:
    SCRATCH_CARD_TYPE CardType() const override { return SCRATCH_CARD_TYPE::BLUE_SCRATCHER; }
    bool IsActivatable() const override;
    void SetData(const std::vector<ScratchCard>& scratchCards, ScratchCardAction onClick, float betPercentage) override;
    void UpdateButtons() override {}
    void OnClickBuyCard() override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void RewardedCompleted(const store::RewardedVideoShowCompleteArgs& args);
};

}  // namespace tessel::rewards
