import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Store
import Tessel.Rewards

LuckyChestMenu {
    id: root

    objectName: "LuckyChest"
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, frame.dimmer]
    rewardsTxt: contents
    collectAnimator: chestMotion
    rewardedVideoBtn: video
    claimBtn: claim

    PopupFrame {
        id: frame

        titleKey: "LUCKY_CHEST.TITLE"
        panelWidth: 620
        panelHeight: 560

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: -10; size: 340; source: "effects/rays"; color: Theme.brass; opacity: root.isClosedChest ? 0.15 : 0.45 }
        Picture { id: chest; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 260; height: 234; source: root.isClosedChest ? "items/chest_royal" : "items/chest_royal_open" }
        BodyText { anchors { horizontalCenter: parent.horizontalCenter } y: 256; width: parent.width; key: "LUCKY_CHEST.DESCRIPTION"; align: Text.AlignHCenter; wrap: true; maxLines: 2; shrink: true; visible: root.isClosedChest }
        // What the chest held is the news of this screen: it is set a size above running text.
        BodyText { id: contents; objectName: "Contents"; anchors { horizontalCenter: parent.horizontalCenter } y: 250; width: parent.width; height: 124; fontSize: Theme.headingSize; align: Text.AlignHCenter; wrap: true; shrink: true; color: Theme.textGold; bold: true; visible: !root.isClosedChest }
        BaseRewardedVideoBtnPrefab { id: video; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 320; key: "LUCKY_CHEST.WATCH"; adPlace: "lucky_chest_rewarded_video" }
        TextButton { id: claim; objectName: "Claim"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 320; height: 64; key: "LUCKY_CHEST.CLAIM"; tone: "green"; visible: root.showsClaim }
    }
    ClipAnimator {
        id: chestMotion
        Clip { name: "SetStartState"; seconds: 1.2; Track { target: chest; name: "rotation"; values: [0, -3, 3, -2, 0] } }
        Clip { name: "!SetStartState"; seconds: 0.6; Track { target: chest; name: "scale"; values: [0.9, 1.18, 1] } }
    }
}
