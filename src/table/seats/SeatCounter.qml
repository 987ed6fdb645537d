import QtQuick
import Tessel.Ui

// One of a seat's counts of the round.
Plate {
    id: counter

    property alias icon: sign.source
    readonly property alias label: count

    width: Math.max(58, contents.width + 20)
    height: 32
    radius: 16
    color: Theme.dim
    edgeColor: Theme.hairline
    edgeWidth: 1.5

    Row {
        id: contents

        anchors.centerIn: parent
        spacing: Theme.gapTiny

        Icon { id: sign; anchors.verticalCenter: parent.verticalCenter; visible: hasSprite; size: 18; color: Theme.textGold }
        BodyText { id: count; bold: true }
    }
}
