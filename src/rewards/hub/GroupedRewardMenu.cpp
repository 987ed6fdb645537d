#include "rewards/hub/GroupedRewardMenu.h"

#include "rewards/codes/CashoutTab.h"

namespace tessel::rewards {

void GroupedRewardMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    // The back action of a screen opened from here brings no argument: the hub stays on its tab, and opens it
    // again when it was closed behind that screen, as a collected row closes it.
    if (!param.has_value()) {
        if (tabManager->CurrentTabIndex() < 0) tabManager->SetCurrentTabIndex(lastTab);
        return BaseOfMenu::OnAfterShow(std::move(onComplete), param);
    }
    const Args& args = RequireParam<Args>(param, "param must be Args");
    if (args.Tab == TABS::CASH_OUT) tabManager->GetTabItem<CashoutTab>()->SetAutoFillCode(args.InviteCode);
    tabManager->SetCurrentTabIndex(int(args.Tab));
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void GroupedRewardMenu::OnBeforeHide(Answer onComplete) {
    if (tabManager->CurrentTabIndex() >= 0) lastTab = tabManager->CurrentTabIndex();
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
}

}  // namespace tessel::rewards
