#include "rewards/hub/GroupedRewardMenu.h"

#include "rewards/codes/CashoutTab.h"

namespace tessel::rewards {

void GroupedRewardMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    // The back action of a screen opened from here brings no argument: the hub stays on its tab.
    if (!param.has_value()) return BaseOfMenu::OnAfterShow(std::move(onComplete), param);
    const Args& args = RequireParam<Args>(param, "param must be Args");
    if (args.Tab == TABS::CASH_OUT) tabManager->GetTabItem<CashoutTab>()->SetAutoFillCode(args.InviteCode);
    tabManager->SetCurrentTabIndex(int(args.Tab));
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

}  // namespace tessel::rewards
