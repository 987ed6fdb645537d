import QtQuick
import Tessel.Scene
import Tessel.Ui

// The look of a tab, for any toggle: brass while it is on.
Item {
    id: root

    required property Toggle toggle
    property alias icon: caption.icon
    property alias key: caption.key
    property alias text: caption.text
    property alias fontSize: caption.fontSize
    readonly property alias label: caption.label

    anchors.fill: parent
    implicitWidth: Math.max(120, caption.implicitWidth + Theme.gapSmall)
    implicitHeight: Theme.touchSize
    opacity: toggle.usable ? 1 : 0.5

    Plate {
        anchors { fill: parent; topMargin: 2; bottomMargin: 2 }
        radius: 14
        edgeWidth: 2
        edgeColor: root.toggle.isOn || root.toggle.pressed ? Theme.brassLight : Theme.hairline
        color: root.toggle.isOn ? Theme.tones.brass.top : Theme.feltDark
        bottomColor: root.toggle.isOn ? Theme.tones.brass.bottom : Theme.surfaces.felt.bottom
    }
    ButtonCaption { id: caption; padding: 10; fontSize: Theme.bodySize; color: root.toggle.isOn ? Theme.tones.brass.text : Theme.textMuted }
}
