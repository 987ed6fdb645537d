import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

RewardClaimItem {
    id: root

    objectName: "RewardRow"
    iconImage: icon
    collectBgImage: panelArt
    titleText: title
    descriptionText: description
    buttonText: collect.label
    collectButton: collect
    addictionCounterGO: bonus
    parentOfProduct: prizes
    productTemplate: RewardClaimItemProductPrefab {}
    membershipBgs: ["effects/glow", "effects/rays"]
    collectBgSprites: [
        SpriteByProduct { productType: "CHIP"; sprite: "items/chips_3" },
        SpriteByProduct { productType: "TESSEL_MONEY"; sprite: "items/money_3" },
        SpriteByProduct { productType: "IAP_FORTUNE_WHEEL"; sprite: "games/wheel" }
    ]
    argsByRewardList: [
        ArgsByRewardType { rewardType: "UNKNOWN"; icon: "items/gift"; localizationTitleKey: "REWARD.TITLE.OTHER"; localizationDescriptionKey: "REWARD.DESCRIPTION.OTHER" },
        ArgsByRewardType { rewardType: "LOYALTY_BONUS"; icon: "items/chest_gold"; localizationTitleKey: "REWARD.TITLE.LOYALTY_BONUS" },
        ArgsByRewardType { rewardType: "FORTUNE_WHEEL"; icon: "games/wheel"; localizationTitleKey: "REWARD.TITLE.FORTUNE_WHEEL" },
        ArgsByRewardType { rewardType: "ADDICTION_COUNTER"; icon: "icons/hourglass"; localizationTitleKey: "REWARD.TITLE.ADDICTION_COUNTER"; localizationDescriptionKey: "REWARD.DESCRIPTION.ADDICTION_COUNTER" },
        ArgsByRewardType { rewardType: "SEND_CHIP"; icon: "icons/buddy"; localizationTitleKey: "REWARD.TITLE.SEND_CHIP"; localizationDescriptionKey: "REWARD.DESCRIPTION.SEND_CHIP" },
        ArgsByRewardType { rewardType: "LEADERBOARD"; icon: "items/cup"; localizationTitleKey: "REWARD.TITLE.LEADERBOARD"; localizationDescriptionKey: "REWARD.LEADERBOARD.DAILY" },
        ArgsByRewardType { rewardType: "INVITE_CODE"; icon: "icons/add_buddy"; localizationTitleKey: "REWARD.TITLE.INVITE_CODE"; localizationDescriptionKey: "REWARD.DESCRIPTION.INVITE_CODE" },
        ArgsByRewardType { rewardType: "FOOTBALL_BETS_REFUND"; icon: "items/football"; localizationTitleKey: "REWARD.TITLE.FOOTBALL_BETS"; localizationDescriptionKey: "REWARD.DESCRIPTION.FOOTBALL_BETS_REFUND" },
        ArgsByRewardType { rewardType: "FOOTBALL_BETS_REWARD"; icon: "items/football"; localizationTitleKey: "REWARD.TITLE.FOOTBALL_BETS"; localizationDescriptionKey: "REWARD.DESCRIPTION.FOOTBALL_BETS_REWARD" },
        ArgsByRewardType { rewardType: "LEVEL_UP"; icon: "items/level"; localizationTitleKey: "REWARD.TITLE.LEVEL_UP"; localizationDescriptionKey: "REWARD.DESCRIPTION.LEVEL_UP" },
        ArgsByRewardType { rewardType: "WELCOME_REWARD"; icon: "guide/welcome"; localizationTitleKey: "REWARD.TITLE.WELCOME"; localizationDescriptionKey: "REWARD.DESCRIPTION.WELCOME" },
        ArgsByRewardType { rewardType: "MISSION"; icon: "icons/mission"; localizationTitleKey: "REWARD.TITLE.MISSION"; localizationDescriptionKey: "REWARD.DESCRIPTION.MISSION" },
        ArgsByRewardType { rewardType: "TEAM_BATTLE"; icon: "icons/swords"; localizationTitleKey: "REWARD.TITLE.TEAM_BATTLE"; localizationDescriptionKey: "REWARD.DESCRIPTION.TEAM_RANK" },
        ArgsByRewardType { rewardType: "TEAM_CHEST"; icon: "items/chest"; localizationTitleKey: "REWARD.TITLE.TEAM_CHEST"; localizationDescriptionKey: "REWARD.DESCRIPTION.TEAM_RANK" }
    ]

    RowPanel { anchors.fill: parent; highlighted: !root.isRowClaimed }
    Item {
        id: art
        x: 8
        width: 120
        height: parent.height

        Picture { id: panelArt; anchors.centerIn: parent; width: 110; height: 96; opacity: 0.55 }
        Icon { id: icon; anchors.centerIn: parent; size: 68 }
    }
    Column {
        x: art.x + art.width + Theme.gapSmall
        y: 8
        width: prizes.x - x - Theme.gapSmall
        spacing: 2

        BodyText { id: title; width: parent.width; bold: true; shrink: true; color: Theme.textGold }
        CaptionText { id: description; width: parent.width; height: root.showsAddictionCounter ? 24 : 52; wrap: true; shrink: true; maxLines: 2 }
        AddictionCounterRewardTabInfo {
            id: bonus
            width: parent.width
            height: 40
            visible: false
            rewardClaimItem: root
            rewardSteps: ladder

            RewardSteps {
                id: ladder
                stepParent: steps
                stepTemplate: AddictionCounterItemPrefab {}
            }
            Row { id: steps; spacing: 4 }
        }
    }
    Column {
        id: prizes
        x: collect.x - width - Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        width: 170
        spacing: 2
        visible: !root.showsAddictionCounter
    }
    TextButton {
        id: collect
        objectName: "Collect"
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: 170
        height: Theme.touchSize
        fontSize: Theme.bodySize
        tone: root.isRowClaimed || root.buttonSprite === RewardClaimItem.NotClaimable ? "walnut" : "green"
    }
}
