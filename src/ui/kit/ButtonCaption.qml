import QtQuick
import Tessel.Ui

// An optional icon and a text, centred together and shrunk to fit.
Item {
    id: root

    property string icon
    property color color
    property real padding: 14
    property alias key: words.key
    property alias text: words.text
    property alias fontSize: words.fontSize
    readonly property alias label: words
    readonly property real iconRoom: icon === "" ? 0 : sign.size + (words.text === "" ? 0 : Theme.gapSmall)

    anchors.fill: parent
    implicitWidth: words.implicitWidth + iconRoom + 2 * padding

    Icon {
        id: sign
        x: words.x - root.iconRoom
        anchors.verticalCenter: parent.verticalCenter
        size: words.fontSize + 7
        source: root.icon
        color: root.icon.startsWith("icons/") ? root.color : "white"
    }
    HeadingText {
        id: words
        x: (root.width - width + root.iconRoom) / 2
        width: Math.min(implicitWidth, root.width - root.iconRoom - 2 * root.padding)
        height: root.height
        align: Text.AlignHCenter
        fontSize: 23
        color: root.color
        raised: root.color.hslLightness > 0.8
    }
}
