import QtQuick
import Tessel.Scene
import Tessel.Ui

// One illustrated door of the lobby's dock. A badge goes at `badgeSpot`, a countdown into `note`.
Button {
    id: root

    property alias key: caption.key
    property alias art: picture.source
    readonly property alias picture: picture
    readonly property alias note: noteText
    property bool showsNote: false
    // A lock laid over the door hides its countdown, whose letters would show through it.
    property bool coversNote: false
    readonly property point badgeSpot: Qt.point(width / 2 + 14, 0)

    height: 86
    Accessible.role: Accessible.Button
    Accessible.name: caption.text

    Picture { id: picture; y: -2; anchors.horizontalCenter: parent.horizontalCenter; width: 80; height: 62; scale: root.pressed ? 0.9 : 1 }
    Plate {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: picture.bottom }
        visible: root.showsNote && !root.coversNote
        width: noteText.width + 6
        height: 20
        radius: 10
        color: Theme.dim

        CaptionText { id: noteText; anchors.centerIn: parent; width: Math.min(implicitWidth, root.width - 8); fontSize: 16; color: Theme.textGold; shrink: true }
    }
    CaptionText { id: caption; x: 1; y: 60; width: root.width - 2; align: Text.AlignHCenter; color: Theme.text; shrink: true; raised: true }
}
