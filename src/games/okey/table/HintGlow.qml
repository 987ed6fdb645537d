import QtQuick
import Tessel.Ui

// A lit frame around the place of a possible move.
Plate {
    id: glow

    property color tint: Theme.brassLight

    objectName: "Glow"
    anchors { fill: parent; margins: -3 }
    visible: false
    radius: Theme.radiusSmall
    color: Qt.alpha(tint, 0.3)
    edgeColor: tint
    edgeWidth: 3

    // A few beats catch the eye; after that the screen may rest.
    SequentialAnimation on opacity {
        running: glow.visible
        loops: 3

        NumberAnimation { from: 1; to: 0.45; duration: 450; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 450; easing.type: Easing.InOutSine }
    }
}
