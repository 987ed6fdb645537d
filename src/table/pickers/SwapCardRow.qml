import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table

// Eight cells are enough: no seat's target is higher.
SwapCardSlotController {
    component Cell: CardCell { width: 55; height: 77 }

    visible: false
    profile: receiver
    slotScale: 0.52
    slotsInLine: [c1, c2, c3, c4, c5, c6, c7, c8]
    slotsGridLayoutGroup: SlotGridLayout { cellSize: Qt.size(55, 77); spacing: Qt.size(6, 6); margins: Qt.size(14, 6); cellsPerLine: 4 }

    SeatTag { id: receiver; anchors { bottom: parent.top; horizontalCenter: parent.horizontalCenter } width: Math.min(parent.width - 8, 180) }

    Cell { id: c1 }
    Cell { id: c2 }
    Cell { id: c3 }
    Cell { id: c4 }
    Cell { id: c5 }
    Cell { id: c6 }
    Cell { id: c7 }
    Cell { id: c8 }
}
