import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

RewardClaimTab {
    id: root

    objectName: "RewardList"
    scrollView: list
    uiUpdater: UIUpdaterByState { states: [list, nothing] }
    inviteBtn: invite

    Inset {
        anchors.fill: parent

        ListPane { id: list; anchors { fill: parent; margins: 10 } rowSize: 118; rowTemplate: RewardClaimItemPrefab {} }
        Column {
            id: nothing
            anchors.centerIn: parent
            spacing: Theme.gap
            visible: false

            EmptyNote { width: 440; key: "REWARD.NO_ITEM"; icon: "icons/gift" }
            TextButton { id: invite; objectName: "Invite"; anchors.horizontalCenter: parent.horizontalCenter; key: "REWARD.INVITE_FRIENDS"; icon: "icons/add_buddy" }
        }
    }
}
