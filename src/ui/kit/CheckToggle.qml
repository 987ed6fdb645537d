import QtQuick
import Tessel.Scene
import Tessel.Ui

// A box to tick, with an optional text. Make it `round` when it is one choice among several.
Toggle {
    id: root

    property alias key: caption.key
    property alias text: caption.text
    property bool round: false
    readonly property alias label: caption

    implicitWidth: caption.x + caption.implicitWidth
    implicitHeight: Theme.touchSize
    opacity: usable ? 1 : 0.5
    Accessible.role: round ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.name: caption.text
    Accessible.checked: isOn

    Plate {
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 38
        height: 38
        radius: root.round ? 19 : 9
        color: root.isOn ? Theme.brass : Theme.feltDark
        edgeWidth: 2
        edgeColor: root.isOn || root.pressed ? Theme.brassLight : Theme.brassDark

        Icon { anchors.centerIn: parent; visible: root.isOn; size: 26; source: root.round ? "icons/dot" : "icons/check"; color: Theme.ink }
    }
    BodyText { id: caption; x: Theme.touchSize; width: root.width - x; height: root.height; shrink: true }
}
