import QtQuick
import Tessel.Ui

// The raised key that all buttons wear. Children ride on it as it sinks.
Item {
    id: root

    default property alias content: cap.data
    property string tone: "brass"
    property bool pressed: false
    property bool usable: true
    property real radius: 14
    readonly property var colors: Theme.tones[usable ? tone : "disabled"]
    readonly property real depth: 5

    anchors.fill: parent

    Plate { y: cap.y - 1; width: root.width; height: root.height - y; radius: root.radius; color: root.colors.edge; shadowSize: 3 }
    Plate {
        id: cap

        x: 1
        y: root.pressed ? root.depth - 1 : 1
        width: root.width - 2
        height: root.height - root.depth - 1
        radius: root.radius - 1
        sheen: true
        color: root.pressed ? root.colors.bottom : root.colors.top
        bottomColor: root.colors.bottom
    }
}
