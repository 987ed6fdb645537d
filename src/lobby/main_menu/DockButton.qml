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
    // A door whose countdown runs to days takes a wider share of the dock while it shows, so that its tag keeps
    // apart from the next one.
    property bool widensForNote: false
    readonly property bool noteShown: showsNote && !coversNote
    readonly property real share: widensForNote && noteShown ? 1.4 : 1
    // A door's tag lies between its picture and its name, off the picture, which then draws smaller above the tag,
    // from the dock's top. The picture shrinks when pressed, and the wheel's turns, about its own middle.
    readonly property real artTop: -5
    readonly property real liftedScale: noteShown ? Math.min(1, (tag.y - Theme.gapTiny / 2 - artTop) / art.height) : 1

    height: 86
    Accessible.role: Accessible.Button
    Accessible.name: caption.text

    Item {
        id: art

        objectName: "Art"
        y: root.liftedScale < 1 ? root.artTop - height * (1 - root.liftedScale) / 2 : -2
        anchors.horizontalCenter: parent.horizontalCenter
        width: 80
        height: 62
        scale: (root.pressed ? 0.9 : 1) * root.liftedScale

        Picture { id: picture; anchors.fill: parent }
    }
    Plate {
        id: tag

        anchors.horizontalCenter: parent.horizontalCenter
        y: caption.y - height
        visible: root.noteShown
        width: noteText.width + 8
        height: noteText.height + 2
        radius: 10
        color: Theme.dim

        // A countdown too long for the door first takes smaller letters, down to the kit's smallest, then two lines,
        // so that it is never cut and keeps a gap to its neighbour's.
        CaptionText {
            id: noteText

            objectName: "Note"
            readonly property real room: root.width - 8 - Theme.gap
            readonly property real fullWidth: Math.max(1, Math.ceil(measure.advanceWidth))

            anchors.centerIn: parent
            width: Math.min(implicitWidth, room)
            fontSize: Math.max(14, Math.min(16, Math.floor(16 * room / fullWidth)))
            color: Theme.textGold
            wrap: fullWidth * 14 / 16 > room
            maxLines: 2
            align: Text.AlignHCenter

            TextMetrics { id: measure; text: noteText.shownText; font.family: Theme.fontFamily; font.pixelSize: 16; font.weight: Font.DemiBold }
        }
    }
    // Narrow doors take smaller letters rather than let their names run into each other.
    CaptionText { id: caption; x: Theme.gapTiny; y: 60; width: root.width - 2 * Theme.gapTiny; align: Text.AlignHCenter; color: Theme.text; shrink: true; raised: true }
}
