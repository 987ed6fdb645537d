import QtQuick
import Tessel.Scene
import Tessel.Ui

BetController {
    id: root

    readonly property alias amountLabel: amount
    readonly property alias plusButton: more
    readonly property alias minusButton: less

    implicitWidth: 300
    implicitHeight: Theme.touchSize
    increaseBtn: more
    decreaseBtn: less
    betText: amount

    Inset { anchors { fill: parent; leftMargin: 28; rightMargin: 28; topMargin: 4; bottomMargin: 6 } }
    HeadingText {
        id: amount
        objectName: "BetAmount"
        anchors { left: less.right; right: more.left; margins: Theme.gapTiny; verticalCenter: parent.verticalCenter }
        align: Text.AlignHCenter
        color: Theme.textGold
    }
    IconButton {
        id: less
        objectName: "DecreaseBet"
        icon: "icons/minus"
        key: "BET.DECREASE"
        tone: root.canDecrease ? "brass" : "disabled"
        clickSound: false
    }
    IconButton {
        id: more
        objectName: "IncreaseBet"
        anchors.right: parent.right
        icon: "icons/plus"
        key: "BET.INCREASE"
        tone: root.canIncrease ? "brass" : "disabled"
        clickSound: false
    }
}
