import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// One product of a rewards-list row, on the plate of its type.
RewardClaimItemProduct {
    id: root

    width: 170
    height: 34
    rewardBg: plate
    icon: picture
    rewardText: amount
    argsByProducts: [
        ArgsByProduct { productType: "CHIP"; bgSprite: "effects/glow"; textColor: Theme.textGold },
        ArgsByProduct { productType: "TESSEL_MONEY"; bgSprite: "effects/ring"; textColor: "#8FF0E6" }
    ]

    Panel { anchors.fill: parent; radius: height / 2; variant: "glass" }
    Icon { id: plate; anchors.centerIn: picture; size: 40; opacity: 0.7 }
    Icon { id: picture; x: 4; anchors.verticalCenter: parent.verticalCenter; size: 30 }
    CaptionText { id: amount; x: picture.x + picture.width + 6; width: parent.width - x - 4; anchors.verticalCenter: parent.verticalCenter; bold: true; shrink: true }
}
