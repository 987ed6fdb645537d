import QtQuick
import Tessel.Ui

// A small medal on the rim of a seat's photo.
Plate {
    property alias icon: sign.source
    property alias iconColor: sign.color

    width: 30
    height: 30
    radius: 15
    color: Theme.brassLight
    bottomColor: Theme.brass
    edgeColor: Theme.brassDark
    edgeWidth: 1.5
    shadowSize: 3

    Icon { id: sign; anchors.centerIn: parent; size: 19; color: Theme.ink }
}
