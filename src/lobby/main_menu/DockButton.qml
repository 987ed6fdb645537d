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
    // A countdown on two lines takes the lower half of the door, and the picture draws smaller above it. Otherwise the
    // picture shrinks when pressed and turns, as the wheel does, about its own middle.
    readonly property bool noteWraps: showsNote && !coversNote && noteText.wrap

    height: 86
    Accessible.role: Accessible.Button
    Accessible.name: caption.text

    Picture { id: picture; objectName: "Art"; y: -2; anchors.horizontalCenter: parent.horizontalCenter; width: 80; height: 62
        transformOrigin: root.noteWraps ? Item.Top : Item.Center; scale: (root.pressed ? 0.9 : 1) * (root.noteWraps ? 0.6 : 1) }
    Plate {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: picture.bottom }
        visible: root.showsNote && !root.coversNote
        width: noteText.width + 8
        height: noteText.height + 2
        radius: 10
        color: Theme.dim

        // A countdown too long for the door first takes smaller letters, then two lines, so that it is never cut
        // and never meets its neighbour's.
        CaptionText {
            id: noteText

            objectName: "Note"
            readonly property real room: root.width - 16
            readonly property real fullWidth: Math.max(1, Math.ceil(measure.advanceWidth))

            anchors.centerIn: parent
            width: Math.min(implicitWidth, room)
            fontSize: Math.max(12, Math.min(16, Math.floor(16 * room / fullWidth)))
            color: Theme.textGold
            wrap: fullWidth * 12 / 16 > room
            maxLines: 2
            align: Text.AlignHCenter

            TextMetrics { id: measure; text: noteText.shownText; font.family: Theme.fontFamily; font.pixelSize: 16; font.weight: Font.DemiBold }
        }
    }
    CaptionText { id: caption; x: 1; y: 60; width: root.width - 2; align: Text.AlignHCenter; color: Theme.text; shrink: true; raised: true }
}
