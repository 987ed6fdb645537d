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
    // In a header the page below starts close under the bar, so the flash hangs from the pill's lower rim, under its
    // amount, and drifts only a little, keeping within the bar and the gap under it. Where that would cover what the
    // page shows there, the balance puts it beside the pill.
    BalanceFlash {
        id: flash

        x: (parent.width - width) / 2
        y: parent.height
        driftFrom: -17
        driftTo: -13
        plateTopInset: 4
        plateBottomInset: 2
    }
}
