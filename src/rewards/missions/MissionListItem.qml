import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards
import Tessel.Teams

MissionListItem {
    id: root

    objectName: "Mission"
    missionIcon: picture
    descriptionText: description
    completeRatioSlider: bar
    progressContainer: progress
    sliderFillArea: bar.fill
    completeRatioText: bar.label
    rewardContainer: prizes
    primaryRewardIcon: firstIcon
    primaryRewardAdaptiveIcon: firstBadge
    primaryRewardText: firstText
    secondaryRewardContainer: secondText
    secondaryRewardText: secondText
    prizePopover: popover
    prizeToggle: gift
    multipleRewards: [
        EventReward { rewardType: "Multiple"; itemObject: many0; valueText: manyText0; productType: "CHIP" },
        EventReward { rewardType: "Multiple"; itemObject: many1; valueText: manyText1; productType: "TESSEL_MONEY" },
        EventReward { rewardType: "Multiple"; itemObject: many2; valueText: manyText2; productType: "MEGAPHONE" },
        EventReward { rewardType: "Multiple"; itemObject: many3; valueText: manyText3; productType: "IAP_FORTUNE_WHEEL" },
        EventReward { rewardType: "Multiple"; itemObject: many4; valueText: manyText4; productType: "SPECIAL_BADGES"; adaptiveIcon: manyBadge }
    ]
    goButton: go
    collectButton: collect
    missionSprites: [
        SpriteByMissionType { missionType: "InstallApp"; sprite: "games/discovery" },
        SpriteByMissionType { missionType: "PlayGame"; sprite: "games/batak" },
        SpriteByMissionType { missionType: "PlayGame"; detail: 2; sprite: "games/batak_bidding" },
        SpriteByMissionType { missionType: "PlayGame"; detail: 3; sprite: "games/batak_paired" },
        SpriteByMissionType { missionType: "PlayGame"; detail: 10; sprite: "games/okey" },
        SpriteByMissionType { missionType: "PlayGame"; detail: 13; sprite: "games/okey_101" },
        SpriteByMissionType { missionType: "PlayGame"; detail: 14; sprite: "games/spades" },
        SpriteByMissionType { missionType: "PlayGame"; detail: 8; sprite: "games/pisti_paired" },
        SpriteByMissionType { missionType: "WinGame"; sprite: "games/leaderboard" },
        SpriteByMissionType { missionType: "PlayHorseRace"; sprite: "games/horse_race" },
        SpriteByMissionType { missionType: "WinHorseRace"; sprite: "games/horse_race" },
        SpriteByMissionType { missionType: "PlaySlot"; sprite: "games/slot_machine" },
        SpriteByMissionType { missionType: "WinSlot"; sprite: "games/slot_machine" },
        SpriteByMissionType { missionType: "PlayScratch"; sprite: "games/scratch" },
        SpriteByMissionType { missionType: "WinScratch"; sprite: "games/scratch" },
        SpriteByMissionType { missionType: "SendAid"; sprite: "games/teams" },
        SpriteByMissionType { missionType: "SendGift"; sprite: "games/invite" },
        SpriteByMissionType { missionType: "SpinFortuneWheel"; sprite: "games/wheel" },
        SpriteByMissionType { missionType: "SpinSpecialWheel"; sprite: "games/wheel" },
        SpriteByMissionType { missionType: "PlayKnockout"; sprite: "games/knockout" },
        SpriteByMissionType { missionType: "Purchase"; sprite: "games/store" }
    ]
    productSprites: [
        SpriteByProduct { productType: "CHIP"; sprite: "items/chip" },
        SpriteByProduct { productType: "TESSEL_MONEY"; sprite: "items/money" },
        SpriteByProduct { productType: "IAP_FORTUNE_WHEEL"; sprite: "games/wheel" },
        SpriteByProduct { productType: "MEGAPHONE"; sprite: "items/megaphone" },
        SpriteByProduct { productType: "SPECIAL_BADGES"; sprite: "items/star" }
    ]

    RowPanel { anchors.fill: parent; highlighted: root.completion === 0 }
    Picture { id: picture; x: 10; anchors.verticalCenter: parent.verticalCenter; width: 104; height: 80; visible: root.hasMissionIcon }
    Item {
        id: middle
        x: 126
        width: prizes.x - x - Theme.gapSmall
        height: parent.height

        BodyText { id: description; objectName: "Description"; y: 8; sentence: true; width: parent.width; height: 52; wrap: true; shrink: true; maxLines: 2 }
        Item {
            id: progress
            y: 66
            width: parent.width
            height: 28

            ProgressTrack { id: bar; anchors.fill: parent; tone: "green" }
        }
        CaptionText { y: 68; visible: !progress.visible; key: "MISSION.DONE"; color: Theme.positive; bold: true }
    }
    Item {
        id: prizes
        x: buttons.x - width - Theme.gapSmall
        width: 196
        height: parent.height

        Column {
            anchors.centerIn: parent
            spacing: 2
            visible: root.rewardLayout === 0
            Row {
                spacing: 6
                anchors.horizontalCenter: parent.horizontalCenter
                Icon { id: firstIcon; size: 40; visible: !root.hasBadgePrize }
                AdaptiveIconPrefab { id: firstBadge; size: 40; visible: root.hasBadgePrize }
                BodyText { id: firstText; anchors.verticalCenter: parent.verticalCenter; color: Theme.textGold; bold: true }
            }
            CaptionText { id: secondText; anchors.horizontalCenter: parent.horizontalCenter; visible: false; color: Theme.positive }
        }
        Toggle {
            id: gift
            objectName: "Prizes"
            anchors.centerIn: parent
            width: 120
            height: Theme.touchSize + 28
            visible: root.rewardLayout === 1
            Accessible.role: Accessible.Button
            Accessible.name: giftCaption.text

            Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 52; source: "items/gift"; scale: gift.isOn ? 1.1 : 1 }
            CaptionText { id: giftCaption; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } key: "MISSION.PRIZES"; color: Theme.textGold; bold: true }
        }
        // Opens beside the gift, lifted out of the row by the list.
        Panel {
            id: popover
            objectName: "PrizeList"
            width: cells.width + 32
            height: cells.height + 24
            visible: false
            variant: "paper"

            Column {
                id: cells
                x: 16
                y: 12
                spacing: 4
                Row { id: many0; spacing: 6; visible: false; Icon { size: 30; source: "items/chip" } BodyText { id: manyText0; height: 30; verticalAlign: Text.AlignVCenter; color: Theme.ink } }
                Row { id: many1; spacing: 6; visible: false; Icon { size: 30; source: "items/money" } BodyText { id: manyText1; height: 30; verticalAlign: Text.AlignVCenter; color: Theme.ink } }
                Row { id: many2; spacing: 6; visible: false; Icon { size: 30; source: "items/megaphone" } BodyText { id: manyText2; height: 30; verticalAlign: Text.AlignVCenter; color: Theme.ink } }
                Row { id: many3; spacing: 6; visible: false; Icon { size: 30; source: "games/wheel" } BodyText { id: manyText3; height: 30; verticalAlign: Text.AlignVCenter; color: Theme.ink } }
                Row { id: many4; spacing: 6; visible: false; AdaptiveIconPrefab { id: manyBadge; size: 30 } BodyText { id: manyText4; height: 30; verticalAlign: Text.AlignVCenter; color: Theme.ink } }
            }
        }
    }
    Item {
        id: buttons
        x: parent.width - width - 10
        width: 150
        height: parent.height

        TextButton { id: go; objectName: "Go"; anchors.centerIn: parent; width: parent.width; height: Theme.touchSize; key: "MISSION.GO"; tone: "turquoise"; visible: root.completion === 1 }
        TextButton { id: collect; objectName: "Collect"; anchors.centerIn: parent; width: parent.width; height: Theme.touchSize; key: "MISSION.COLLECT"; tone: "green"; visible: root.completion === 0 }
        Row {
            anchors.centerIn: parent
            spacing: 6
            visible: root.completion === 2
            Icon { size: 32; source: "icons/check"; color: Theme.positive }
            BodyText { key: "MISSION.COLLECTED"; color: Theme.positive; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
