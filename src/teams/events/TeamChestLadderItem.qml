import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

// One chest of the ladder: locked with the cups it needs, open to claim, or claimed.
TeamChestItem {
    id: root

    objectName: "LadderChest"
    width: 176
    height: 190
    chestIcon: art
    neededEventItemsTxt: needed
    claimBtn: claim
    rewards: [
        EventReward { itemObject: chips; valueText: chipsValue; productType: "CHIP" },
        EventReward { itemObject: money; valueText: moneyValue; productType: "TESSEL_MONEY" }
    ]

    Picture { id: rays; anchors.centerIn: art; width: 170; height: 170; source: "effects/rays"; visible: root.chestState === 1; opacity: 0.6 }
    Picture { id: art; anchors.horizontalCenter: parent.horizontalCenter; width: 132; height: 119 }
    Icon { id: checkmark; anchors { right: art.right; top: art.top } size: 36; source: "icons/check"; color: Theme.positive; visible: root.chestState === 1 }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: art.bottom; topMargin: -6 }
        spacing: Theme.gapSmall
        Row { id: chips; spacing: 2; visible: false; Icon { size: 22; source: "items/chip" } CaptionText { id: chipsValue } }
        Row { id: money; spacing: 2; visible: false; Icon { size: 22; source: "items/money" } CaptionText { id: moneyValue } }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: root.chestState === 2
        spacing: 4
        Icon { size: 24; source: "items/lock"; anchors.verticalCenter: parent.verticalCenter }
        BodyText { id: needed; height: 30; verticalAlign: Text.AlignVCenter; color: Theme.textMuted }
    }
    CaptionText { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 } visible: root.chestState === 1; key: "TEAM_CHEST.CLAIMED"; color: Theme.positive }
    TextButton { id: claim; objectName: "ClaimChest"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 150; height: 48; visible: root.chestState === 0; key: "TEAM_CHEST.CLAIM"; tone: "green"; fontSize: Theme.bodySize }
}
