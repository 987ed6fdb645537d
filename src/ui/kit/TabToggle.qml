import QtQuick
import Tessel.Scene
import Tessel.Ui

// One tab or choice of several: brass while it is on.
Toggle {
    id: root

    property alias icon: caption.icon
    property alias key: caption.key
    property alias text: caption.text
    property alias fontSize: caption.fontSize
    readonly property alias label: caption.label

    implicitWidth: Math.max(120, caption.implicitWidth + Theme.gapSmall)
    implicitHeight: Theme.touchSize
    opacity: usable ? 1 : 0.5
    Accessible.role: Accessible.PageTab
    Accessible.name: label.text
    Accessible.checked: isOn

    Plate {
        anchors { fill: parent; topMargin: 2; bottomMargin: 2 }
        radius: 14
        edgeWidth: 2
        edgeColor: root.isOn || root.pressed ? Theme.brassLight : Theme.hairline
        color: root.isOn ? Theme.tones.brass.top : Theme.feltDark
        bottomColor: root.isOn ? Theme.tones.brass.bottom : Theme.surfaces.felt.bottom
    }
    ButtonCaption { id: caption; padding: 10; fontSize: Theme.bodySize; color: root.isOn ? Theme.tones.brass.text : Theme.textMuted }
}
