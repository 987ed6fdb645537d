import QtQuick
import Tessel.Ui

// The ground of one row or cell of a list. The player's own row is `highlighted`.
Plate {
    id: root

    property bool highlighted: false
    property bool pressed: false

    radius: Theme.radiusSmall
    opacity: pressed ? 0.7 : 1
    edgeWidth: highlighted ? 2 : 1
    edgeColor: highlighted ? Theme.brass : Theme.sheen
    color: root.highlighted ? Theme.walnutLight : "#216B53"
    bottomColor: root.highlighted ? Theme.walnut : "#15503D"
}
