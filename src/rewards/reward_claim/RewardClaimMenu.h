#pragma once

#include "app/localization/LocalizationText.h"
#include "app/pools/ObjectPool.h"
#include "platform/scene/widgets/Button.h"
#include "protocol/rewards/RewardClaims.h"
#include "rewards/reward_claim/RewardClaimMenuItem.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::rewards {

NAMED_ENUM(COLLECT_UI_TYPES, NONE = -1, REWARDED_VIDEO = 0, KNOCKOUT = 1, WELCOME = 2, MAINTENANCE = 3, TUTORIAL = 4,
           INSTALL_APP = 5, LUCKY_CHEST = 6);

/// The words and the picture of one occasion.
class ElementByRewardType : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(COLLECT_UI_TYPES, rewardType, COLLECT_UI_TYPES::NONE);
    SCENE_VALUE(QString, titleLocalizationKey);
    SCENE_VALUE(QString, descriptionLocalizationKey);
    SCENE_VALUE(QString, iconSprite);
};

/// One of the balances at the top.
class CommonReward : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, textOnInfo);

public:
    SCENE_ENUM(PRODUCT_TYPES, productType, PRODUCT_TYPES::CHIP);
    void SetCurrentValue(qint64 amount);

    qint64 StartAmount = 0;
};

/// The one collect screen: shows what the player got and counts the balances up. The server does the crediting.
class RewardClaimMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, titleText);
    SCENE_REF(Label, descriptionText);
    SCENE_REF(Picture, icon);
    SCENE_LIST(tessel::rewards::ElementByRewardType, elements);
    SCENE_REF(Button, collectBtn);
    SCENE_REF(Button, skipAreaButton);
    SCENE_REF(Label, levelText);
    SCENE_LIST(tessel::rewards::CommonReward, commonRewards);
    SCENE_REF(QQuickItem, itemParent);
    SCENE_TEMPLATE(itemTemplate);
    SCENE_LIST(tessel::rewards::ItemReferencesForReward, productReferences);
    SCENE_REF(ClipAnimator, animator);
    SCENE_STATE(int, gridColumns, SetGridColumns, 1);
    /// Shows an occasion and waits for the collect button.
    SCENE_STATE(bool, isDressed, SetIsDressed, false);

public:
    using COLLECT_UI_TYPES = rewards::COLLECT_UI_TYPES;

    struct Args {
        /// Marks the reward as claimed at once, and tells the server when it is collected.
        Args(const RewardPtr& reward, COLLECT_UI_TYPES collectType);
        Args(std::vector<ProductItem> rewards, std::optional<qint64> startChip, std::optional<qint64> startTesselMoney,
             COLLECT_UI_TYPES collectType);
        explicit Args(const ProductItem& reward, std::optional<qint64> startChip = {},
                      std::optional<qint64> startTesselMoney = {});

        COLLECT_UI_TYPES CollectType;
        std::vector<ProductItem> Rewards;
        RewardPtr RewardResponse;
        /// What to count up from; the account's balances when absent.
        std::optional<qint64> StartChip;
        std::optional<qint64> StartTesselMoney;
        /// Runs once, when the claim is made.
        Callback OnClaim;
        /// Runs after the screen has gone.
        Callback OnAnimComplete;
    };

    /// From the showing until the claim is made. Ignore collect taps meanwhile.
    static bool RewardClaimInProgress();
    static PRODUCT_CLUSTER GetClusterByProduct(PRODUCT_TYPES type);

    void ReturnPreviousMenu() override {}

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;
    void OnAfterHide(Callback onComplete) override;

private:
    ItemReferencesForReward* ReferenceOf(PRODUCT_CLUSTER cluster) const;
    void ShowOccasion();
    void ShowWelcome();
    void ShowProducts();
    void ShowBalances();

    void OnCollectedBtnClicked();
    Routine ClaimSequence();
    void OnClaim();

    void OnCue(const QString& name);
    void MoveIcons();
    void PlaySound();
    void UpdateCommonRewards();
    void OnAnimFinish();

    std::optional<Args> arg;
    std::optional<ObjectPool> rewardPool;
    QList<RewardClaimMenuItem*> currentItems;
    bool isClaimStarted = false;
};

}  // namespace tessel::rewards
