import QtQuick
import Tessel.Okey
import Tessel.Scene
import Tessel.Ui

// It has no size: its cells are centred on it, or end at it where they grow leftward.
Okey101PlayerScorePanel {
    id: panel

    property bool growsLeftward: false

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
        anchors.horizontalCenter: panel.growsLeftward ? undefined : parent.horizontalCenter
        anchors.right: panel.growsLeftward ? parent.right : undefined
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        spacing: 1

        Cell { id: first }
        Cell { id: second }
        Cell { id: third }
    }

    Panel {
        id: pairMark

        objectName: "PairMark"
        anchors.horizontalCenter: panel.growsLeftward ? undefined : parent.horizontalCenter
        anchors.right: panel.growsLeftward ? parent.right : undefined
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 28
        visible: false
        radius: height / 2
        variant: "plum"

        Icon { anchors.centerIn: parent; size: 24; source: "icons/pairs" }
    }
}
