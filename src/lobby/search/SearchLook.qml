import QtQuick
import Tessel.Scene
import Tessel.Ui

// The field and the buttons of a search box.
Item {
    property alias placeholderKey: input.placeholderKey
    readonly property alias field: input
    readonly property alias findButton: find
    readonly property alias clearButton: clear
    // The search button comes back when no answer does.
    readonly property UIUpdaterByState looks: UIUpdaterByState { states: [busy, find]; unansweredState: 1 }

    anchors.fill: parent

    TextField { id: input; objectName: "SearchField"; anchors { left: parent.left; right: clear.visible ? clear.left : find.left; rightMargin: 6 } characterLimit: 32 }
    IconButton { id: clear; objectName: "ClearSearch"; anchors { right: find.left; rightMargin: 2 } visible: false; icon: "icons/close"; key: "SEARCH.CLEAR" }
    IconButton { id: find; objectName: "Search"; anchors.right: parent.right; icon: "icons/search"; key: "SEARCH.FIND"; tone: "brass" }
    Spinner { id: busy; anchors.centerIn: find; visible: false; size: 40 }
}
