import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table

SwapCardChangeAmountPopover {
    component Figure: HeadingText { width: 92; height: parent.height; align: Text.AlignHCenter; color: Theme.text }
    component Heading: CaptionText { width: 92; align: Text.AlignHCenter }
    component SeatRow: SwapCardChangeRow {
        id: row

        width: parent.width
        height: 48
        colorImage: seat
        targetScore: target
        currentScore: taken
        positivity: change

        Inset { anchors.fill: parent }
        SeatTag { id: seat; x: Theme.gapSmall; y: 7 }
        Figure { id: target; x: 186 }
        Figure { id: taken; x: 278; color: row.isNegative ? Theme.negative : Theme.positive }
        Plate { x: 384; y: 7; width: 64; height: 34; radius: 17; color: row.isNegative ? Theme.coral : Theme.green }
        Figure { id: change; x: 370 }
    }

    objectName: "SwapChange"
    anchors.fill: parent
    visible: false
    playerScores: [first, second, third]

    ChoicePanel {
        width: 496
        height: 254
        titleKey: "PICKER.CHANGE_TITLE"

        Heading { x: 186; key: "PICKER.TARGET" }
        Heading { x: 278; key: "PICKER.TAKEN" }
        Heading { x: 370; key: "PICKER.CARDS" }
        Column {
            y: 30
            width: parent.width
            spacing: 6

            SeatRow { id: first }
            SeatRow { id: second }
            SeatRow { id: third }
        }
    }
}
