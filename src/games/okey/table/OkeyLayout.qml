import QtQuick
import Tessel.Okey

// The near seat takes 120 of the lower left corner; the rack has the rest of the lowest 180.
OkeyInspectorElements {
    anchors.fill: parent
    cardsDefaultParent: tiles

    // TODO(okey): everything else, and `gameInputControl`.
    Item { id: tiles; objectName: "Cards"; anchors.fill: parent }
}
