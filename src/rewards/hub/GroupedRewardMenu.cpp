#include "rewards/hub/GroupedRewardMenu.h"

#include "rewards/codes/CashoutTab.h"

namespace tessel::rewards {

void GroupedRewardMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    const Args& args = RequireParam<Args>(param, "param must be Args");
    if (args.Tab == TABS::CASH_OUT) tabManager->GetTabItem<CashoutTab>()->SetAutoFillCode(args.InviteCode);
    tabManager->SetCurrentTabIndex(int(args.Tab));
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

}  // namespace tessel::rewards
