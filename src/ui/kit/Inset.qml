import QtQuick
import Tessel.Ui

// A well sunk into a panel, for lists and values.
Plate {
    radius: Theme.radiusSmall
    color: Theme.shade
    edgeWidth: 1
    edgeColor: Theme.shadow
}
