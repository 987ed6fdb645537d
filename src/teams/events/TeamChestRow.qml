import QtQuick
import Tessel.App
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

// One member on the chest tab, with the prize that their place would win.
TeamChestListItem {
    id: root

    objectName: isMine ? "MyChestRow" : "ChestRow"
    nameTxt: name
    rankText: rank
    itemCollectedText: cups
    collectibleIcon: cup
    photo: portrait
    rankMedals: ["medals/1", "medals/2", "medals/3", ""]
    rewards: [
        EventReward { itemObject: prize; valueText: prizeValue; productType: "CHIP" },
        EventReward { rewardType: "Multiple"; itemObject: cells.chipsRow; valueText: cells.chips; productType: "CHIP" },
        EventReward { rewardType: "Multiple"; itemObject: cells.moneyRow; valueText: cells.money; productType: "TESSEL_MONEY" },
        EventReward { rewardType: "Multiple"; itemObject: cells.badgeRow; valueText: cells.badge; productType: "SPECIAL_BADGES"; adaptiveIcon: cells.badgeIcon }
    ]
    prizePopovers: [prizes, lockedNote, chaseNote]
    prizeToggle: gift
    contributionDetailText: lockedText

    // A prize note opens under its row, at the box that was tapped, so that the row's own cups stay in sight; near
    // the foot of the list it opens above the row instead. Each note has a spot of its own, since the row hands the
    // note itself over to the tab while it shows.
    readonly property Item scroller: parent ? parent.parent : null
    readonly property bool notesAbove: scroller && scroller.contentY !== undefined ? y - scroller.contentY + height + 100 > scroller.height : false

    RowPanel { anchors.fill: parent; highlighted: root.isMine }
    Divider { objectName: "ContributionDivider"; anchors { left: parent.left; right: parent.right; bottom: parent.top; bottomMargin: 2 } visible: root.isBelowDivider }
    Icon { anchors.centerIn: rank; size: 46; source: root.rankMedalImage; visible: root.rankMedalImage !== "" }
    HeadingText { id: rank; objectName: "Rank"; x: 4; width: 56; height: root.height; align: Text.AlignHCenter; visible: root.rankMedalImage === ""; color: Theme.textGold; fontSize: Theme.bodySize }
    PhotoPrefab { id: portrait; x: 66; anchors.verticalCenter: parent.verticalCenter; size: 52 }
    HeadingText { id: name; anchors { left: portrait.right; right: cupRow.left; margins: Theme.gap } height: root.height; fontSize: Theme.bodySize }
    Row {
        id: cupRow
        objectName: "Cups"
        anchors { right: prize.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: 4
        AdaptiveIconPrefab { id: cup; size: 28; anchors.verticalCenter: parent.verticalCenter }
        BodyText { id: cups; width: 56; height: 30; verticalAlign: Text.AlignVCenter; color: Theme.textGold; shrink: true }
    }
    Toggle {
        id: gift
        objectName: "Prizes"
        anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        width: 190
        height: root.height
        visible: root.rewardUpdater >= 0
        Accessible.role: Accessible.Button
        Accessible.name: giftCaption.text
        Picture { id: box; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 56; height: 50; visible: root.rewardUpdater === 1; opacity: root.isLocked ? 0.45 : 1; source: ["items/chest", "items/chest_silver", "items/chest_gold", "items/chest_royal"][root.rewardIconUpdater] }
        // A box that the team has not unlocked yet wears the lock too.
        Icon { anchors { right: box.right; bottom: box.bottom; margins: -4 } size: 22; source: "items/lock"; visible: box.visible && root.isLocked }
        LocalizationText { id: giftCaption; visible: false; key: "TEAM_EVENTS.PRIZE.TITLE" }
    }
    Item {
        x: root.width - Theme.gapSmall - prizes.width
        y: root.notesAbove ? -prizes.height - 6 : root.height + 6
        Panel {
            id: prizes
            objectName: "PrizeList"
            width: cells.width + 32
            height: cells.height + 24
            visible: false
            variant: "paper"
            PrizeCells { id: cells; x: 16; y: 12 }
        }
    }
    Item {
        x: root.width - Theme.gapSmall - lockedNote.width
        y: root.notesAbove ? -lockedNote.height - 6 : root.height + 6
        Panel {
            id: lockedNote
            objectName: "PrizeLocked"
            width: 360
            height: 84
            visible: false
            variant: "paper"
            BodyText { id: lockedText; anchors { fill: parent; margins: 10 } key: "TEAM_CHEST.PRIZE_LOCKED"; wrap: true; shrink: true; color: Theme.ink }
        }
    }
    Item {
        x: root.width - Theme.gapSmall - chaseNote.width
        y: root.notesAbove ? -chaseNote.height - 6 : root.height + 6
        Panel {
            id: chaseNote
            objectName: "PrizeChase"
            width: 360
            height: 84
            visible: false
            variant: "paper"
            BodyText { anchors { fill: parent; margins: 10 } key: "TEAM_CHEST.PRIZE_CHASE"; wrap: true; shrink: true; color: Theme.ink }
        }
    }
    Row {
        id: prize
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 150
        spacing: 4
        visible: false
        opacity: root.isLocked ? 0.45 : 1
        Icon { size: 26; source: "items/chip"; anchors.verticalCenter: parent.verticalCenter }
        BodyText { id: prizeValue; width: 96; height: 30; verticalAlign: Text.AlignVCenter; shrink: true }
        Icon { size: 22; source: "items/lock"; visible: root.isLocked; anchors.verticalCenter: parent.verticalCenter }
    }
}
