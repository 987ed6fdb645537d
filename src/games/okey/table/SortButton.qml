import QtQuick
import Tessel.Ui

// Sorts the rack one way, and then offers to undo that.
Item {
    id: root

    property alias key: sort.key
    property alias icon: sort.icon
    readonly property alias sortButton: sort
    readonly property alias undoButton: undo
    readonly property StateBy switcher: StateBy {
        ItemsBy { state: "NORMAL"; items: [sort] }
        ItemsBy { state: "GO_BACK"; items: [undo] }
    }

    anchors { right: parent.right; rightMargin: 6 }
    width: Theme.touchSize
    height: Theme.touchSize

    IconButton { id: sort; objectName: "Sort"; round: false; tone: "walnut" }
    IconButton { id: undo; objectName: "Undo"; visible: false; round: false; key: "OKEY.UNDO_SORT"; icon: "icons/undo"; tone: "turquoise" }
}
