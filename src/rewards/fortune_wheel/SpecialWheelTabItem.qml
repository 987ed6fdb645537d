import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

SpecialWheelTabItem {
    id: root

    objectName: "SpecialWheel"
    moveControl: motion
    sliceParent: wheel.slices
    sliceTemplate: FortuneWheelItemPrefab {}
    colors: [Theme.plum, Theme.brassDark, Theme.cobalt, Theme.coral, Theme.felt, Theme.amber, Theme.turquoise, Theme.walnut]
    spinBtn: spin
    chipValue: chips.label
    tesselMoneyValue: money.label
    timerText: countdown
    chipCounter: counter
    priceText: price
    infoBtn: info
    retryBtn: retry

    // The rim stays within the left half, clear of the balances and texts beside it.
    WheelParts { id: wheel; objectName: "Wheel"; x: Math.max(Theme.gap, parent.width / 2 - width - 20); anchors.verticalCenter: parent.verticalCenter
        size: Math.min(420, parent.height - 90, (parent.width / 2 - 20 - Theme.gap) * 350 / 400); visible: root.storeState === 1 }
    FortuneWheelMoveControl { id: motion; disc: wheel.disc; lightsParent: wheel.lights }
    Spinner { anchors.centerIn: parent; visible: root.storeState === 0 }
    Column {
        anchors.centerIn: parent
        spacing: Theme.gap
        visible: root.storeState >= 2

        EmptyNote { width: 460; key: root.storeState === 2 ? "WHEEL.SPECIAL_NOT_ON_SALE" : "WHEEL.STORE_FAILED"; icon: "icons/store" }
        TextButton { id: retry; objectName: "Retry"; anchors.horizontalCenter: parent.horizontalCenter; key: "STORE.RETRY"; icon: "icons/refresh"; visible: root.storeState === 3 }
    }
    Column {
        objectName: "Side"
        x: parent.width / 2 + 20
        width: Math.min(400, parent.width - x - Theme.gap)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
        visible: root.storeState === 1

        Row {
            spacing: Theme.gapSmall
            AmountPill { id: chips; width: 200 }
            AmountPill { id: money; icon: "items/money"; width: 130 }
            IAPBtnFeature { id: counter; chipsText: chips.label; visible: false }
        }
        Row {
            width: parent.width
            spacing: Theme.gapSmall
            TitleText { width: parent.width - info.width - Theme.gapSmall; key: "WHEEL.SPECIAL_TITLE"; color: Theme.textGold }
            IconButton { id: info; objectName: "Chances"; icon: "icons/info"; key: "WHEEL.CHANCES"; round: true }
        }
        BodyText { width: parent.width; key: "WHEEL.SPECIAL_DESCRIPTION"; wrap: true; maxLines: 3; shrink: true }
        Row {
            spacing: Theme.gapSmall
            visible: root.showsTimer
            Icon { size: 30; source: "icons/clock"; color: Theme.textGold }
            BodyText { id: countdown; color: Theme.textGold; bold: true }
        }
        TextButton {
            id: spin
            objectName: "Spin"
            width: parent.width
            height: 72
            opacity: root.isReady ? 1 : 0.4
            tone: root.spinBtnState === 0 || root.spinBtnState === 1 ? "green" : "walnut"
            text: root.spinBtnState === 0 ? price.text : ""
            key: root.spinBtnState === 0 ? "" : root.spinBtnState === 1 ? "WHEEL.SPIN" : root.spinBtnState === 3 ? "WHEEL.LOADING" : "WHEEL.WAIT_TIME"
            icon: root.spinBtnState <= 1 ? "icons/play" : "icons/hourglass"
        }
        CaptionText { id: price; visible: false }
    }
}
