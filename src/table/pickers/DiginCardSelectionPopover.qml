import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table

DiginCardSelectionPopover {
    component Cell: CardCell { objectName: "DigInCell"; width: 76; height: 106 }

    objectName: "DigInSelection"
    anchors.fill: parent
    visible: false
    timeGO: panel.timeHolder
    remainingTime: panel.secondsLabel
    timerAnimator: panel.ringAnimator
    messageText: panel.titleLabel
    digInBtn: bury
    slotController: cells

    ChoicePanel {
        id: panel
        objectName: "DigInPanel"
        width: 430
        height: 244
        titleKey: "PICKER.DIG_IN_MESSAGE"

        SlotController {
            id: cells
            anchoredPosition: Qt.point(0, 34)
            slotScale: 0.72
            slotsInLine: [first, second, third, fourth]
            slotsGridLayoutGroup: SlotGridLayout { cellSize: Qt.size(76, 106); spacing: Qt.size(12, 0) }

            Cell { id: first }
            Cell { id: second }
            Cell { id: third }
            Cell { id: fourth }
        }

        TextButton {
            id: bury
            objectName: "DigIn"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 200
            key: "PICKER.DIG_IN"
            tone: "green"
        }
    }
}
