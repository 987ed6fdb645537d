import QtQuick
import Tessel.Scene
import Tessel.Ui

MenuHeader {
    id: root

    // A narrow bar takes narrower balances, which still hold millions of chips, so that its other items keep their room.
    property bool compact: false
    readonly property alias chipCounter: chips
    readonly property alias tesselMoneyCounter: money

    implicitWidth: balances.width
    implicitHeight: balances.height
    chipButton: chips.button
    tesselMoneyButton: money.button

    Row {
        id: balances
        spacing: Theme.gapSmall

        IAPBtnFeaturePrefab { id: chips; objectName: "ChipBalance"; width: root.compact ? 212 : 236; plus: true }
        IAPBtnFeaturePrefab { id: money; objectName: "MoneyBalance"; width: root.compact ? 146 : 170; plus: true; currentType: "TESSEL_MONEY" }
    }
}
