import QtQuick
import Tessel.Scene
import Tessel.Ui

// A portrait in a ring. Hand `picture` to whatever loads the photo.
SceneNode {
    id: root

    property real size: 72
    property bool round: true
    property color ringColor: Theme.brass
    property alias source: portrait.source
    readonly property alias picture: portrait
    readonly property real ringWidth: Math.max(2, Math.round(width / 24))

    implicitWidth: size
    implicitHeight: size

    Plate {
        id: ring

        anchors.fill: parent
        radius: root.width * (root.round ? 0.5 : 0.2)
        color: Qt.lighter(root.ringColor, 1.3)
        bottomColor: Qt.darker(root.ringColor, 1.35)
    }
    Picture {
        id: portrait

        anchors { fill: parent; margins: root.ringWidth }
        source: "avatars/default"
        crop: true
        cornerRadius: ring.radius - root.ringWidth
    }
}
