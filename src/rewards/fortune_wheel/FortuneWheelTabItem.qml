import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Store
import Tessel.Rewards

FortuneWheelTabItem {
    id: root

    objectName: "FreeWheel"
    moveControl: motion
    sliceParent: wheel.slices
    sliceTemplate: FortuneWheelItemPrefab {}
    colors: [Theme.coral, Theme.turquoise, Theme.plum, Theme.green, Theme.cobalt, Theme.amber, Theme.felt, Theme.brassDark]
    spinBtn: spin
    chipValue: chips.label
    tesselMoneyValue: money.label
    timerText: countdown
    chipCounter: counter
    claimBtn: claim
    claimBtnText: claim.label
    claimBtnIcon: prizeIcon
    claimIcons: [
        SpriteByProduct { productType: "CHIP"; sprite: "items/chips_4" },
        SpriteByProduct { productType: "TESSEL_MONEY"; sprite: "items/money_4" }
    ]
    rewardedVideoBtn: video
    shareBtn: share

    // The rim stays within the left half, clear of the balances and texts beside it.
    WheelParts { id: wheel; objectName: "Wheel"; x: Math.max(Theme.gap, parent.width / 2 - width - 20); anchors.verticalCenter: parent.verticalCenter
        size: Math.min(420, parent.height - 90, (parent.width / 2 - 20 - Theme.gap) * 350 / 400) }
    FortuneWheelMoveControl { id: motion; disc: wheel.disc; lightsParent: wheel.lights }
    Column {
        id: side
        objectName: "Side"
        x: parent.width / 2 + 20
        width: Math.min(400, parent.width - x - Theme.gap)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Row {
            spacing: Theme.gapSmall
            AmountPill { id: chips; width: 200 }
            AmountPill { id: money; icon: "items/money"; width: 130 }
            IAPBtnFeature { id: counter; chipsText: chips.label; visible: false }
        }
        TitleText { width: parent.width; key: root.spinState === 2 ? "WHEEL.YOU_WON" : "WHEEL.TITLE"; color: Theme.textGold }
        BodyText { width: parent.width; key: "WHEEL.DESCRIPTION"; wrap: true; maxLines: 3; shrink: true; visible: root.spinState !== 2 }
        Row {
            spacing: Theme.gapSmall
            visible: root.showsTimer
            Icon { size: 30; source: "icons/clock"; color: Theme.textGold }
            BodyText { key: "WHEEL.NEXT_SPIN"; color: Theme.textMuted }
            BodyText { id: countdown; objectName: "NextSpin"; color: Theme.textGold; bold: true }
        }
        TextButton {
            id: spin
            objectName: "Spin"
            width: parent.width
            height: 72
            visible: root.spinState !== 2
            tone: root.spinBtnState === 1 ? "green" : "walnut"
            key: root.spinBtnState === 1 ? "WHEEL.SPIN" : root.spinBtnState === 3 ? "WHEEL.LOADING" : root.spinBtnState === 4 ? "WHEEL.WAIT_RESPONSE" : "WHEEL.WAIT_TIME"
            icon: root.spinBtnState === 1 ? "icons/play" : "icons/hourglass"
        }
        Column {
            width: parent.width
            spacing: Theme.gapSmall
            visible: root.spinState === 2

            Picture { id: prizeIcon; anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: 108 }
            TextButton { id: claim; objectName: "Claim"; width: parent.width; height: 64; tone: "green" }
            BaseRewardedVideoBtnPrefab { id: video; width: parent.width; adPlace: "fortune_wheel_rewarded_video" }
            TextButton { id: share; objectName: "Share"; width: parent.width; height: 56; tone: "turquoise"; key: "WHEEL.SHARE"; icon: "icons/share" }
        }
    }
}
