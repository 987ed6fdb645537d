import QtQuick
import Tessel.Ui

// The brass handle of switches and sliders.
Plate {
    width: 36
    height: width
    radius: width / 2
    sheen: true
    shadowSize: 3
    edgeWidth: 2
    edgeColor: Theme.tones.brass.edge
    color: Theme.tones.brass.top
    bottomColor: Theme.tones.brass.bottom
}
