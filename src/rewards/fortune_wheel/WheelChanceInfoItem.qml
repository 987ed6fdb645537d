import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// The prize with the icon of its slice, so that chips and Tessel money read apart as they do on the wheel.
WheelChanceInfoItem {
    rewardText: prize
    chanceText: chance
    rewardIcon: prizeIcon
    rewardTypes: [
        SpriteByProduct { productType: "CHIP"; sprite: "items/chips_2" },
        SpriteByProduct { productType: "TESSEL_MONEY"; sprite: "items/money_2" },
        SpriteByProduct { productType: "MEGAPHONE"; sprite: "items/megaphone" },
        SpriteByProduct { productType: "IAP_FORTUNE_WHEEL"; sprite: "games/wheel" }
    ]

    RowPanel { anchors.fill: parent }
    Picture { id: prizeIcon; objectName: "PrizeIcon"; x: Theme.gapSmall; anchors.verticalCenter: parent.verticalCenter; width: 50; height: 44 }
    BodyText { id: prize; objectName: "Prize"; anchors { left: prizeIcon.right; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } width: parent.width - 176; shrink: true }
    BodyText { id: chance; anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } color: Theme.textGold; bold: true }
}
