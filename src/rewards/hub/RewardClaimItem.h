#pragma once

#include "app/localization/LocalizationText.h"
#include "app/pools/ObjectPool.h"
#include "app/timers/Timer.h"
#include "app/vocabulary/Menus.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/rewards/RewardClaims.h"
#include "ui/sprites/SpriteTables.h"

namespace tessel::rewards {

/// The words and the picture of one kind of reward.
class ArgsByRewardType : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(REWARD_CLAIM_TYPES, rewardType, REWARD_CLAIM_TYPES::UNKNOWN);
    SCENE_VALUE(QString, icon);
    SCENE_VALUE(QString, localizationTitleKey);
    SCENE_VALUE(QString, localizationDescriptionKey);
};

/// One row of the rewards list: what waits, and its collect button.
class RewardClaimItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, iconImage);
    SCENE_REF(Picture, collectBgImage);
    SCENE_REF(LocalizationText, titleText);
    SCENE_REF(LocalizationText, descriptionText);
    SCENE_REF(Label, buttonText);
    SCENE_REF(Button, collectButton);
    SCENE_REF(QQuickItem, addictionCounterGO);
    SCENE_REF(QQuickItem, parentOfProduct);
    SCENE_TEMPLATE(productTemplate);
    SCENE_LIST(tessel::rewards::ArgsByRewardType, argsByRewardList);
    SCENE_LIST(tessel::SpriteByProduct, collectBgSprites);
    SCENE_VALUE(QStringList, membershipBgs);
    SCENE_STATE(bool, isRowClaimed, SetIsRowClaimed, false);
    /// The look of the button, a ButtonSprite.
    SCENE_STATE(int, buttonSprite, SetButtonSprite, 0);
    SCENE_STATE(bool, showsAddictionCounter, SetShowsAddictionCounter, false);
    SCENE_STATE(int, productCount, SetProductCount, 0);

public:
    enum ButtonSprite { Claimable, NotClaimable };
    Q_ENUM(ButtonSprite)

    using CollectFunction = std::function<bool()>;

    bool IsClaimed() const { return isRowClaimed; }
    void SetIsClaimed(bool value);
    void SetCollectBtnText(const QString& text) { buttonText->SetText(text); }
    void SetReward(const RewardPtr& shown);
    const RewardPtr& Reward() const { return reward; }
    /// The row's own collect action, which answers whether the row is now claimed.
    void SetCollectFunc(CollectFunction collect) { collectFunc = std::move(collect); }

    /// Opens a screen for a row, unless a table is in front.
    static bool NavigateForCollect(Menus menu, const std::any& param, bool keepCurrent);

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    const ArgsByRewardType& ArgsOf(REWARD_CLAIM_TYPES type) const;
    void ChooseAction(const ArgsByRewardType& args, QString& descriptionKey, PRODUCT_TYPES& panelType);
    TextParams DescriptionParameters(QString& descriptionKey) const;
    void ShowBackground(PRODUCT_TYPES panelType);
    void ShowProducts();
    void StartCountdown();
    void OnCollectBtnClicked();
    void ShowAddictionCounter(bool isShown);

    RewardPtr reward;
    CollectFunction collectFunc;
    std::unique_ptr<ObjectPool> productPool;
    Timer timer;
};

}  // namespace tessel::rewards
