import QtQuick
import Tessel.Okey
import Tessel.Ui

Okey101ExpandPanel {
    id: panel

    width: Theme.touchSize
    height: Theme.touchSize
    button: toggle

    IconButton {
        id: toggle

        objectName: "Expand"
        round: false
        key: panel.currentCellExpandMode ? "OKEY101.SHRINK" : "OKEY101.EXPAND"
        icon: panel.currentCellExpandMode ? "icons/minus" : "icons/search"
        tone: "walnut"
    }
}
