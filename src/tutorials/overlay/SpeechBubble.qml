import QtQuick
import Tessel.Scene
import Tessel.Ui

// A rounded bubble with an arrow on the side that `arrow` names: "UP", "DOWN", "LEFT", "RIGHT", or "" for none.
Item {
    id: bubble

    property color color
    property string arrow
    /// Moves the arrow along its side, never past the rounded corners.
    property point tailShift
    readonly property point outward: ({ UP: Qt.point(0, -1), DOWN: Qt.point(0, 1), RIGHT: Qt.point(1, 0) })[arrow] ?? Qt.point(-1, 0)

    anchors.fill: parent

    Plate { anchors.fill: parent; radius: 20; color: bubble.color; edgeColor: Theme.brass; edgeWidth: 3; shadowSize: 12 }
    BubbleTail {
        readonly property real reachX: Math.max(0, bubble.width / 2 - 20 - width / 2)
        readonly property real reachY: Math.max(0, bubble.height / 2 - 20 - height / 2)

        x: bubble.width * (1 + bubble.outward.x) / 2 - width / 2 + (bubble.outward.x === 0 ? Math.max(-reachX, Math.min(reachX, bubble.tailShift.x)) : 0)
        y: bubble.height * (1 + bubble.outward.y) / 2 - height / 2 + (bubble.outward.y === 0 ? Math.max(-reachY, Math.min(reachY, bubble.tailShift.y)) : 0)
        objectName: "BubbleArrow"
        visible: bubble.arrow !== ""
        rotation: Math.atan2(-bubble.outward.y, -bubble.outward.x) * 180 / Math.PI
        color: bubble.color
    }
}
