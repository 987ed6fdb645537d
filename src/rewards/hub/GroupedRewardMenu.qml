import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

GroupedRewardMenu {
    objectName: "GroupedReward"
    isBackMenuSetable: true
    backButtons: [frame.backButton]
    tabManager: tabs

    ScreenFrame {
        id: frame

        titleKey: "REWARD.HUB_TITLE"
        backdropSource: "room/backdrop_night"
        trailing: MenuHeaderPrefab { chipPath: "GROUPED_REWARD_HEADER_CHIP_BTN"; tqmPath: "GROUPED_REWARD_HEADER_TESSEL_MONEY_BTN" }

        UITabManagerPrefab {
            id: tabs

            width: Math.min(parent.width, 720)

            UITabArgPrefab { objectName: "InviteTab"; key: "REWARD.TAB.INVITE"; icon: "icons/add_buddy"; tabItem: invite }
            UITabArgPrefab { objectName: "RewardsTab"; key: "REWARD.TAB.REWARDS"; icon: "icons/gift"; tabItem: rewards }
            UITabArgPrefab { objectName: "CashOutTab"; key: "REWARD.TAB.CASH_OUT"; icon: "icons/ticket"; tabItem: cashout }
        }
        Item {
            anchors { fill: parent; topMargin: Theme.touchSize + Theme.gap }

            InviteTabPrefab { id: invite; anchors.fill: parent; visible: false }
            RewardClaimTabPrefab { id: rewards; anchors.fill: parent; visible: false; tabManager: tabs }
            CashoutTabPrefab { id: cashout; anchors.fill: parent; visible: false }
        }
    }
}
