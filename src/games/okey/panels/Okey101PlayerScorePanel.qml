import QtQuick
import Tessel.Okey
import Tessel.Scene
import Tessel.Ui

// It has no size: its cells are centred on it.
Okey101PlayerScorePanel {
    component Cell: Plate {
        readonly property alias label: digit

        width: 22
        height: 28
        radius: 5
        color: Theme.ivory
        edgeColor: Theme.brassDark
        edgeWidth: 1

        BodyText { id: digit; anchors.centerIn: parent; color: Theme.ink; bold: true }
    }

    rect: cells
    unitsDigitGO: third
    pairGO: pairMark
    cellText_1: first.label
    cellText_2: second.label
    cellText_3: third.label

    Row {
        id: cells

        objectName: "OpenedPoints"
        anchors.centerIn: parent
        visible: false
        spacing: 1

        Cell { id: first }
        Cell { id: second }
        Cell { id: third }
    }

    Panel {
        id: pairMark

        objectName: "PairMark"
        anchors.centerIn: parent
        width: 44
        height: 28
        visible: false
        radius: height / 2
        variant: "plum"

        Icon { anchors.centerIn: parent; size: 24; source: "icons/pairs" }
    }
}
