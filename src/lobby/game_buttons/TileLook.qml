import QtQuick
import Tessel.Scene
import Tessel.Ui

// The look of a half-height card on the shelf.
Panel {
    id: root

    property alias key: title.key
    property alias art: picture.source
    property bool pressed: false
    readonly property alias label: title

    anchors.fill: parent
    shadowed: false

    HeadingText { id: title; objectName: "GameTitle"; x: 10; y: 6; width: root.width - 20; height: 34; fontSize: 23; align: Text.AlignHCenter; raised: true }
    Picture { id: picture; anchors { fill: parent; margins: 8; topMargin: 40 } scale: root.pressed ? 0.93 : 1 }
}
