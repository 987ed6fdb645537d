import QtQuick
import Tessel.Ui

// The raised key that all buttons wear. Children ride on it as it sinks.
RaisedPlate {
    property string tone: "brass"
    property bool usable: true
    readonly property var colors: Theme.tones[usable ? tone : "disabled"]

    anchors.fill: parent
    radius: 14
    shadowSize: 3
    color: colors.top
    bottomColor: colors.bottom
    baseColor: colors.edge
}
