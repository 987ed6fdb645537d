import QtQuick
import Tessel.Ui

// A rounded channel, filled from the left.
Plate {
    id: root

    property real fraction: 0
    property string tone: "brass"

    radius: height / 2
    color: Theme.feltDark
    edgeWidth: 2
    edgeColor: Theme.hairline

    readonly property alias fill: fillArea

    Plate {
        id: fillArea
        x: 3
        y: 3
        width: Math.max(height, (root.width - 6) * root.fraction)
        height: root.height - 6
        visible: root.fraction > 0
        radius: height / 2
        color: Theme.tones[root.tone].top
        bottomColor: Theme.tones[root.tone].bottom
    }
}
