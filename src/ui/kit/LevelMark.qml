import QtQuick
import Tessel.Ui

// A player's level on its star.
Icon {
    id: root

    property alias text: caption.text
    readonly property alias label: caption

    size: 44
    source: "items/level"

    HeadingText {
        id: caption
        anchors { fill: parent; margins: root.width * 0.17 }
        fontSize: root.width * 0.42
        align: Text.AlignHCenter
        raised: true
    }
}
