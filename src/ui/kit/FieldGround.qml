import QtQuick
import Tessel.Ui

// The paper that typed text lies on.
Plate {
    property bool focused: false

    anchors.fill: parent
    radius: Theme.radiusSmall
    color: Theme.ivory
    edgeWidth: focused ? 3 : 2
    edgeColor: focused ? Theme.turquoise : Theme.brassDark
}
