#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "protocol/rewards/RewardClaims.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/tabs/UITabItem.h"
#include "ui/tabs/UITabManager.h"

namespace tessel {
class AccountViewModel;
class GameSettingsViewModel;
class UserVariableUpdateViewModel;
}  // namespace tessel

namespace tessel::rewards {

/// The list of rewards that wait: the server's, and the screens' own rows for the daily bonuses.
class RewardClaimTab : public UITabItem {
    Q_OBJECT
    QML_ELEMENT
    /// READY, NO_ITEM.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_REF(UITabManager, tabManager);
    SCENE_REF(RecyclingList, scrollView);
    SCENE_OPTIONAL(Button, inviteBtn);

public:
    NESTED_ENUM(UI_STATES, READY = 0, NO_ITEM = 1);

    /// The rows in the order shown.
    static std::vector<RewardPtr> OrderedRewards(const AccountViewModel& account,
                                                 const GameSettingsViewModel& settings);

    void OnInviteBtnClicked();
    void UpdateScroll();

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);

    std::vector<RewardPtr> orderedRewards;
};

}  // namespace tessel::rewards
