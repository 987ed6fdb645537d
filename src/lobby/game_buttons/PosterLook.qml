import QtQuick
import Tessel.Scene
import Tessel.Ui

// The ground, name and picture of a tall card on the shelf. `footHeight` is left free for its buttons.
Item {
    id: root

    property alias key: title.key
    property alias art: picture.source
    property alias variant: ground.variant
    property real footHeight: 136
    property bool pressed: false
    readonly property alias label: title
    readonly property alias illustration: picture

    anchors.fill: parent

    Panel { id: ground; anchors.fill: parent; shadowed: false }
    Picture { anchors.centerIn: stand; width: root.width - 8; height: width; source: "effects/rays"; opacity: 0.22 }
    HeadingText { id: title; objectName: "GameTitle"; x: 10; y: 8; width: root.width - 20; height: 38; align: Text.AlignHCenter; raised: true }
    Item {
        id: stand
        anchors { fill: parent; topMargin: 46; leftMargin: 8; rightMargin: 8; bottomMargin: root.footHeight }
        scale: root.pressed ? 0.95 : 1

        Picture { id: picture; anchors.fill: parent }
    }
}
