import QtQuick
import Tessel.Scene
import Tessel.Ui

// Darkens and blocks what lies beneath. It is a button, for popups that close at a tap outside.
Button {
    property alias color: veil.color

    anchors.fill: parent
    clickSound: false

    Rectangle { id: veil; anchors.fill: parent; color: Theme.dim }
}
