#pragma once

#include "rewards/hub/GroupedRewardArgs.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/tabs/UITabManager.h"

namespace tessel::rewards {

class CashoutTab;

/// The rewards hub: the invite code, the rewards that wait, and the codes to redeem.
class GroupedRewardMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UITabManager, tabManager);

public:
    using Args = GroupedRewardArgs;
    using TABS = GroupedRewardArgs::TABS;

protected:
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;

private:
    /// The tab that was open when the hub last closed.
    int lastTab = int(TABS::COLLECT_REWARD);
};

}  // namespace tessel::rewards
