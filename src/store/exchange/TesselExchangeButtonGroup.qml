import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

// The buttons stand in the middle, and scroll once they are too many.
TesselExchangeButtonGroup {
    id: root
    implicitWidth: 480
    implicitHeight: 92
    buttonTemplate: TesselExchangeButtonPrefab {}
    buttonParent: row
    buttonScrollView: pane

    ScrollPane {
        id: pane
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, row.width)
        height: root.height
        horizontal: true

        Row { id: row; spacing: Theme.gapSmall }
    }
}
