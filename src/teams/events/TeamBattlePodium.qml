import QtQuick
import Tessel.App
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

// One of the first three teams, on a step as high as its place.
TeamBattleListItem {
    id: root

    required property int place
    readonly property color metal: [Theme.brass, Theme.silver, Theme.bronze][place - 1]

    objectName: "BattlePodium" + place
    anchors.bottom: parent.bottom
    x: [1, 0, 2][place - 1] * (width + Theme.gapSmall)
    width: (parent.width - 2 * Theme.gapSmall) / 3
    height: [206, 192, 180][place - 1]
    visible: false
    transformOrigin: Item.Bottom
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
    // It hangs below the place, where a long name of the next row may reach on a narrow screen.
    opensClearOfTheBoard: true

    NumberAnimation on scale { running: root.visible; from: 0.7; to: 1; duration: 260; easing.type: Easing.OutBack }

    Panel { anchors { fill: parent; topMargin: 40 } variant: root.isMine ? "walnut" : "felt"; edgeColor: root.metal; edgeWidth: 3 }
    TeamPhotoPrefab { id: logo; anchors.horizontalCenter: parent.horizontalCenter; size: 84; opensTeam: false }
    Icon { id: medal; x: logo.x - 40; y: 30; size: 48; source: root.rankMedalImage }
    HeadingText { id: rank; visible: false }
    HeadingText { id: name; objectName: "Name"; x: 10; y: 88; width: root.width - 20; height: 30; fontSize: Theme.bodySize; align: Text.AlignHCenter }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        spacing: 4
        AdaptiveIconPrefab { id: cup; size: 26; anchors.verticalCenter: parent.verticalCenter }
        BodyText { id: cups; height: 28; verticalAlign: Text.AlignVCenter; color: Theme.textGold }
    }
    Toggle {
        id: gift
        objectName: "Prizes"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 146
        width: 44
        height: 34
        visible: root.rewardUpdater === 1
        Accessible.role: Accessible.Button
        Accessible.name: giftCaption.text
        Icon { anchors.centerIn: parent; size: 34; source: "items/gift" }
        LocalizationText { id: giftCaption; visible: false; key: "TEAM_EVENTS.PRIZE.TITLE" }
    }
    Panel {
        id: prizes
        objectName: "PrizeList"
        // Not anchored: it opens outside the place, which may move it beside the gift.
        x: gift.x + (gift.width - width) / 2
        y: gift.y + gift.height
        width: cells.width + 32
        height: cells.height + 24
        visible: false
        variant: "paper"
        PrizeCells { id: cells; x: 16; y: 12 }
    }
    Row {
        id: prize
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        spacing: 4
        visible: false
        Icon { size: 24; source: "items/chip"; anchors.verticalCenter: parent.verticalCenter }
        CaptionText { id: prizeValue; height: 26; verticalAlign: Text.AlignVCenter }
    }
}
