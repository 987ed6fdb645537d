import QtQuick
import Tessel.Ui

// The flag on a card's upper edge.
Item {
    readonly property UIUpdaterByState updater: UIUpdaterByState { states: [null, best, popular, first] }

    BadgeDot { id: best; anchors.centerIn: parent; visible: false; key: "STORE.TAG.BEST_PRICE"; color: Theme.cobalt }
    BadgeDot { id: popular; anchors.centerIn: parent; visible: false; key: "STORE.TAG.MOST_POPULAR" }
    BadgeDot { id: first; anchors.centerIn: parent; visible: false; key: "STORE.TAG.FIRST_PURCHASE" }
}
