import QtQuick
import Tessel.App
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

// One team below the podium.
TeamBattleListItem {
    id: root

    objectName: isMine ? "MyTeamRow" : "TeamRow"
    nameTxt: name
    rankText: rank
    itemCollectedText: cups
    collectibleIcon: cup
    photo: logo
    rankMedals: ["medals/1", "medals/2", "medals/3"]
    rewards: [
        EventReward { itemObject: prize; valueText: prizeValue; productType: "CHIP" },
        EventReward { rewardType: "Multiple"; itemObject: cells.chipsRow; valueText: cells.chips; productType: "CHIP" },
        EventReward { rewardType: "Multiple"; itemObject: cells.moneyRow; valueText: cells.money; productType: "TESSEL_MONEY" },
        EventReward { rewardType: "Multiple"; itemObject: cells.badgeRow; valueText: cells.badge; productType: "SPECIAL_BADGES"; adaptiveIcon: cells.badgeIcon }
    ]
    prizePopovers: [prizes]
    prizeToggle: gift

    RowPanel { anchors.fill: parent; highlighted: root.isMine }
    HeadingText { id: rank; objectName: "Rank"; x: 4; width: 56; height: root.height; align: Text.AlignHCenter; color: Theme.textGold }
    TeamPhotoPrefab { id: logo; x: 64; anchors.verticalCenter: parent.verticalCenter; size: 56; opensTeam: false }
    HeadingText { id: name; anchors { left: logo.right; right: cupRow.left; margins: Theme.gap } height: root.height; fontSize: Theme.bodySize }
    Row {
        id: cupRow
        anchors { right: prize.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: 4
        AdaptiveIconPrefab { id: cup; size: 30; anchors.verticalCenter: parent.verticalCenter }
        BodyText { id: cups; width: 64; height: 30; verticalAlign: Text.AlignVCenter; color: Theme.textGold; shrink: true }
    }
    Toggle {
        id: gift
        objectName: "Prizes"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: Theme.touchSize
        height: Theme.touchSize
        visible: root.rewardUpdater === 1
        Accessible.role: Accessible.Button
        Accessible.name: giftCaption.text
        Icon { anchors.centerIn: parent; size: 48; source: "items/gift"; scale: gift.isOn ? 1.1 : 1 }
        LocalizationText { id: giftCaption; visible: false; key: "TEAM_EVENTS.PRIZE.TITLE" }
    }
    Panel {
        id: prizes
        objectName: "PrizeList"
        anchors { right: gift.left; verticalCenter: parent.verticalCenter }
        width: cells.width + 32
        height: cells.height + 24
        visible: false
        variant: "paper"
        PrizeCells { id: cells; x: 16; y: 12 }
    }
    Row {
        id: prize
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 150
        spacing: 4
        visible: false
        Icon { size: 28; source: "items/chip"; anchors.verticalCenter: parent.verticalCenter }
        BodyText { id: prizeValue; width: 118; height: 30; verticalAlign: Text.AlignVCenter; shrink: true }
    }
}
