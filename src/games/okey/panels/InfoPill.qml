import QtQuick
import Tessel.Ui

// A short line of facts on the strip above the rack.
Plate {
    id: pill

    default property alias contents: line.data

    width: line.width + Theme.gapLarge
    height: 28
    radius: height / 2
    color: Theme.dim

    Row { id: line; anchors.centerIn: parent; spacing: 6 }
}
