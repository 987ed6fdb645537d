import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table

SwapCardSelectionPopover {
    id: picker

    objectName: "SwapSelection"
    anchors.fill: parent
    visible: false
    timeGO: panel.timeHolder
    remainingTime: panel.secondsLabel
    timerAnimator: panel.ringAnimator
    swapBtn: give
    slotControllerGroup: rows

    ChoicePanel {
        id: panel
        width: Math.max(rows.width, 400) + 2 * Theme.gap
        height: rows.height + 166
        titleKey: "PICKER.SWAP_TITLE"

        SlotControllerGroup {
            id: rows
            x: (parent.width - width) / 2
            y: 36
            width: picker.rowsSize.width
            height: picker.rowsSize.height
            slotControllers: [nextSeat, lastSeat]

            SwapCardRow { id: nextSeat; objectName: "NextSeat" }
            SwapCardRow { id: lastSeat; objectName: "LastSeat" }
        }

        TextButton {
            id: give
            objectName: "Swap"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 200
            key: "PICKER.SWAP"
            tone: "green"
        }
    }
}
