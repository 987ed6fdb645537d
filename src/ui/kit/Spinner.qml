import QtQuick
import Tessel.Ui

// Says that something is on its way. It turns in steps, so that most frames have nothing to draw.
Icon {
    id: root

    property int step: 0

    size: 64
    source: "effects/spinner"
    rotation: step * 45
    Accessible.role: Accessible.Indicator

    NumberAnimation on step { running: root.visible; from: 0; to: 8; duration: 800; loops: Animation.Infinite }
}
