#pragma once

#include <optional>

#include "app/localization/LocalizationText.h"
#include "app/pools/ObjectPool.h"
#include "protocol/settings/FeatureSettings.h"
#include "rewards/bonuses/AddictionCounterItem.h"
#include "rewards/hub/RewardClaimItem.h"

namespace tessel {
class AccountViewModel;
class AddictionCounterResponse;
}  // namespace tessel

namespace tessel::rewards {

/// The bonus for time played: its countdown, and its collect action. The countdown runs only at a table.
class AddictionCounterBase : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// In milliseconds.
    static double BonusRemainingTime();
    /// Still counting, or a claim is on its way.
    static bool IsClaimed();
    /// Minutes, not limited to 59, and seconds; or "collect" once it may be collected.
    static QString GetAddictionCounterTimeText();
    /// Answers whether the row is now claimed.
    bool OnGetBonusBtnClicked();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    virtual void UpdateAddictionCounterTimeText() = 0;
    virtual void OnSetBonus(const AddictionCounterResponse& answer);

private:
    void FollowTimer();
    void StopFollowingTimer();
    void OnTimerChanged();

    std::weak_ptr<AccountViewModel> followedAccount;
    bool isrequestInProgress = false;
};

/// The ladder of steps.
class RewardSteps : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(stepTemplate);
    SCENE_REF(QQuickItem, stepParent);

public:
    void Show();
    void Clear();

private:
    std::optional<ObjectPool> itemPool;
};

/// The timed bonus inside its row of the rewards list.
class AddictionCounterRewardTabInfo : public AddictionCounterBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::rewards::RewardSteps, rewardSteps);
    SCENE_REF(tessel::rewards::RewardClaimItem, rewardClaimItem);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void UpdateAddictionCounterTimeText() override;
    void OnSetBonus(const AddictionCounterResponse& answer) override;
};

}  // namespace tessel::rewards
