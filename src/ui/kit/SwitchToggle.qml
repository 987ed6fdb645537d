import QtQuick
import Tessel.Scene
import Tessel.Ui

// An on/off switch at the right end, with an optional text at the left.
Toggle {
    id: root

    property alias key: caption.key
    property alias text: caption.text
    readonly property alias label: caption
    property bool flipped: false

    onPressedChanged: if (pressed) flipped = true
    onVisibleChanged: flipped = false

    implicitWidth: groove.width + (caption.text === "" ? 0 : caption.implicitWidth + Theme.gap)
    implicitHeight: Theme.touchSize
    opacity: usable ? 1 : 0.5
    Accessible.role: Accessible.CheckBox
    Accessible.name: caption.text
    Accessible.checked: isOn

    BodyText { id: caption; width: root.width - groove.width - Theme.gapSmall; height: root.height; shrink: true }
    Plate {
        id: groove

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 80
        height: 42
        radius: 21
        color: root.isOn ? Theme.green : Theme.feltDark
        edgeWidth: 2
        edgeColor: root.isOn ? Theme.tones.green.edge : Theme.hairline

        Icon { x: root.isOn ? 13 : 47; y: 11; size: 20; source: root.isOn ? "icons/check" : "icons/close"; opacity: root.isOn ? 1 : 0.5 }
        Knob {
            x: root.isOn ? 41 : 3
            y: 3

            // It slides when the player flips it; a switch that a screen sets as it opens is drawn at rest at once.
            Behavior on x { enabled: root.flipped; NumberAnimation { duration: Theme.quickMs } }
        }
    }
}
