import QtQuick
import Tessel.Scene
import Tessel.Ui

MenuHeader {
    readonly property alias chipCounter: chips
    readonly property alias tesselMoneyCounter: money

    implicitWidth: balances.width
    implicitHeight: balances.height
    chipButton: chips.button
    tesselMoneyButton: money.button

    Row {
        id: balances
        spacing: Theme.gapSmall

        IAPBtnFeaturePrefab { id: chips; objectName: "ChipBalance"; width: 236; plus: true }
        IAPBtnFeaturePrefab { id: money; objectName: "MoneyBalance"; width: 170; plus: true; currentType: "TESSEL_MONEY" }
    }
}
