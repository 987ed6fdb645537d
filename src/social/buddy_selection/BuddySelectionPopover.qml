import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

BuddySelectionPopover {
    objectName: "BuddySelection"
    itemTemplate: BuddySelectionItemPrefab {}
    buddyStateUpdater: UIUpdaterByState { states: [nobody, list] }
    performedItemList: list
    // As tall as its rows, or as its empty note; whoever places it caps that.
    readonly property real naturalHeight: list.visible ? list.contentHeight + 12 : 140

    Panel {
        anchors.fill: parent
        variant: "walnut"

        PerformedItemListPrefab { id: list; anchors { fill: parent; margins: 6 } visible: false }
        EmptyNote { id: nobody; anchors.centerIn: parent; visible: false; icon: "icons/buddy"; key: "STATISTICS.NO_BUDDY" }
    }
}
