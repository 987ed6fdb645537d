import QtQuick
import Tessel.Scene
import Tessel.Ui

IAPBtnFeature {
    id: root

    property alias plus: pill.plus
    readonly property alias button: pill

    implicitWidth: pill.implicitWidth
    implicitHeight: pill.implicitHeight
    chipsText: pill.label
    chipUpdateText: flash
    chipStringFormat: "LONG"
    useCounterAnim: true

    AmountPill { id: pill; anchors.fill: parent; icon: root.currentType === "CHIP" ? "items/chip" : "items/money" }
    BalanceFlash { id: flash; anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter } }
}
