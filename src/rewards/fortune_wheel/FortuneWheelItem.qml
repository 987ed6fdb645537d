import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// One slice: a radial share of a disc, its prize along the middle.
FortuneWheelItem {
    id: root

    anchors.fill: parent
    image: face
    blackFilter: shade
    rewardIcon: prizeIcon
    rewardText: prizeText
    valueItemsPivot: pivot
    rewardTypes: [
        SpriteByProduct { productType: "CHIP"; sprite: "items/chips_2" },
        SpriteByProduct { productType: "TESSEL_MONEY"; sprite: "items/money_2" },
        SpriteByProduct { productType: "MEGAPHONE"; sprite: "items/megaphone" },
        SpriteByProduct { productType: "IAP_FORTUNE_WHEEL"; sprite: "games/wheel" }
    ]

    Picture { id: face; anchors.fill: parent; source: "effects/disc"; fill: "Radial" }
    Picture { id: shade; anchors.fill: parent; source: "effects/disc"; fill: "Radial"; color: "black"; opacity: root.isSelected ? 0 : 0.55 }
    Item {
        id: pivot
        anchors.fill: parent

        Rectangle { x: parent.width / 2 - 1; y: 0; width: 2; height: parent.height / 2; color: Theme.hairline; rotation: 0; visible: false }
        Column {
            x: parent.width / 2 - width / 2
            y: parent.height * 0.07
            width: 110
            spacing: 0

            BodyText { id: prizeText; width: parent.width; align: Text.AlignHCenter; bold: true; shrink: true; raised: true; color: Theme.ivory }
            Picture { id: prizeIcon; anchors.horizontalCenter: parent.horizontalCenter; width: 64; height: 58 }
        }
    }
}
