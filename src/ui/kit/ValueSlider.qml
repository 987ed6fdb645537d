import QtQuick
import Tessel.Scene
import Tessel.Ui

// A value to drag. Give it an Accessible.name that says what it sets.
Slider {
    id: root

    readonly property alias handle: knob

    implicitWidth: 320
    implicitHeight: Theme.touchSize
    endMargin: knob.width / 2
    opacity: usable ? 1 : 0.5
    Accessible.role: Accessible.Slider

    Groove {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: 20
        tone: "turquoise"
        fraction: (knob.x + root.endMargin) / Math.max(width, 1)
    }
    Knob {
        id: knob

        x: (root.width - width) * root.fraction
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        scale: root.pressed ? 1.12 : 1

        Icon { anchors.centerIn: parent; size: 24; source: "icons/tessel"; color: Theme.brassDark }
    }
}
