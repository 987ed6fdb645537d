import QtQuick
import Tessel.Rewards
import Tessel.Scene
import Tessel.Ui

RewardClaimMenu {
    id: root
    isPopup: true
    // Its backdrop hides the whole window, so what lies beneath (a table, the wheel) need not be drawn meanwhile.
    coversWindow: true
    titleText: ribbon.label
    descriptionText: story
    icon: occasion
    collectBtn: collect
    skipAreaButton: skip
    levelText: level.label
    itemParent: cells
    itemTemplate: RewardClaimMenuItemPrefab {}
    animator: motion
    commonRewards: [
        CommonReward { productType: "CHIP"; textOnInfo: chips.label },
        CommonReward { productType: "TESSEL_MONEY"; textOnInfo: money.label }
    ]
    productReferences: [
        ItemReferencesForReward { productCluster: "CHIP"; iconRepTargetPos: chips.picture; iconBg: "effects/glow"; animatorController: "Spin"; material: "items/chip"; textColor: Theme.textGold },
        ItemReferencesForReward { productCluster: "TESSEL_MONEY"; iconRepTargetPos: money.picture; iconBg: "effects/glow"; animatorController: "Spin"; material: "items/money"; textColor: Theme.positive },
        ItemReferencesForReward { productCluster: "OTHER"; iconRepTargetPos: level; animatorController: "Pop"; material: "effects/sparkle"; textColor: Theme.text }
    ]
    elements: [
        ElementByRewardType { rewardType: "REWARDED_VIDEO"; titleLocalizationKey: "CLAIM.VIDEO"; descriptionLocalizationKey: "CLAIM.VIDEO_DETAIL"; iconSprite: "features/video" },
        ElementByRewardType { rewardType: "KNOCKOUT"; titleLocalizationKey: "CLAIM.KNOCKOUT"; descriptionLocalizationKey: "CLAIM.KNOCKOUT_DETAIL"; iconSprite: "items/cup" },
        ElementByRewardType { rewardType: "WELCOME"; iconSprite: "guide/welcome" },
        ElementByRewardType { rewardType: "MAINTENANCE"; titleLocalizationKey: "CLAIM.MAINTENANCE"; descriptionLocalizationKey: "CLAIM.MAINTENANCE_DETAIL"; iconSprite: "gifts/tea" },
        ElementByRewardType { rewardType: "TUTORIAL"; titleLocalizationKey: "CLAIM.TUTORIAL"; descriptionLocalizationKey: "CLAIM.TUTORIAL_DETAIL"; iconSprite: "guide/cheer" },
        ElementByRewardType { rewardType: "INSTALL_APP"; titleLocalizationKey: "CLAIM.INSTALL"; descriptionLocalizationKey: "CLAIM.INSTALL_DETAIL"; iconSprite: "items/gift" },
        ElementByRewardType { rewardType: "LUCKY_CHEST"; titleLocalizationKey: "CLAIM.CHEST"; descriptionLocalizationKey: "CLAIM.CHEST_DETAIL"; iconSprite: "items/chest_gold_open" }
    ]

    Backdrop { source: "room/backdrop_night" }
    Icon { anchors.centerIn: stage; size: 620; source: "effects/rays"; color: Theme.brass; opacity: 0.3 }
    Button { id: skip; objectName: "Skip"; anchors.fill: parent; clickSound: false }

    TitleBar {
        Row {
            anchors.centerIn: parent
            spacing: Theme.gapLarge
            LevelMark { id: level; size: Theme.touchSize }
            AmountPill { id: chips; objectName: "Chips"; width: 260 }
            AmountPill { id: money; objectName: "Money"; icon: "items/money" }
        }
    }
    // The ribbons name the reward under the bar, and a notice rests below them.
    RibbonTitle { id: ribbon; objectName: "TitleRibbon"; anchors.horizontalCenter: parent.horizontalCenter; y: 96; width: 620; visible: root.isDressed }
    RibbonTitle { objectName: "TitleRibbon"; anchors.horizontalCenter: parent.horizontalCenter; y: 96; visible: !root.isDressed; key: "CLAIM.CONGRATULATIONS" }

    Item {
        id: aside
        x: root.width / 2 - 420
        y: stage.y
        width: 360
        height: stage.height
        visible: root.isDressed

        Picture { id: occasion; anchors { fill: parent; topMargin: Theme.gap; bottomMargin: 116 } }
        BodyText { id: story; objectName: "Story"; anchors.bottom: parent.bottom; width: parent.width; height: 104; wrap: true; balanced: true; shrink: true; raised: true; align: Text.AlignHCenter }
    }
    Item {
        id: stage
        x: root.isDressed ? root.width / 2 - 40 : (root.width - width) / 2
        y: 190
        width: root.isDressed ? 460 : 880
        height: root.height - y - 110

        Grid {
            id: cells
            anchors.centerIn: parent
            columns: root.gridColumns
            columnSpacing: Theme.gap
            scale: Math.min(1.4, stage.width / Math.max(1, width), stage.height / Math.max(1, height))
        }
    }
    TextButton {
        id: collect
        objectName: "Collect"
        anchors { bottom: parent.bottom; bottomMargin: Theme.gapLarge; horizontalCenter: parent.horizontalCenter }
        width: 280
        height: 72
        visible: root.isDressed
        enabled: usable
        opacity: usable ? 1 : 0
        key: "CLAIM.COLLECT"
        tone: "green"
    }

    ClipAnimator {
        id: motion
        Clip { name: "claim"; seconds: 0.35; Track { target: aside; name: "scale"; values: [0.7, 1.05, 1] } }
        Clip {
            name: "collect"
            seconds: 2.8
            Cue { name: "PlaySound"; at: 0.2 }
            Cue { name: "MoveIcons"; at: 0.25 }
            Cue { name: "UpdateCommonRewards"; at: 0.45 }
            Cue { name: "OnAnimFinish"; at: 1 }
        }
    }
}
