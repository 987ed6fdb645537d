import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

// The table's public invitations, in a box under the bell. The table behind is dimmed, and a tap on it closes the box.
ChallengeReceivePopover {
    id: root

    // The bell that opens the box, under which it opens.
    property Item opener
    property real boxTop: 76
    readonly property real titleHeight: 52

    // Under the row of the table's buttons, and so under the bell, at the screen's right edge.
    function place() {
        if (!visible || !opener) return;
        boxTop = opener.mapToItem(root, 0, opener.height).y + Theme.gapSmall;
    }

    objectName: "ChallengePopover"
    anchors.fill: parent
    visible: false
    performedItemList: list
    rowTemplate: ChallengeReceiveRowPrefab {}
    uiUpdater: UIUpdaterByState { states: [nothing, list, switchedOff] }
    activateSettingsBtn: activate
    closeButtons: [veil]
    onVisibleChanged: place()
    onWidthChanged: Qt.callLater(place)

    Dimmer { id: veil; objectName: "Veil" }
    Panel {
        id: box

        objectName: "ChallengeBox"
        anchors { right: parent.right; rightMargin: Theme.gapSmall }
        y: root.boxTop
        width: Math.min(400, root.width - 2 * Theme.gapSmall)
        // As tall as its rows, up to the room that the table leaves.
        height: Math.min(root.height - y - Theme.gap, root.titleHeight + 2 * Theme.gapSmall + (list.visible ? Math.max(list.contentHeight, 72) : 200))
        variant: "walnut"
        touchable: true

        HeadingText { x: Theme.gap; y: 10; width: parent.width - 2 * Theme.gap; key: "CHALLENGE.RECEIVE.PUBLIC_TITLE"; color: Theme.textGold }
        Item {
            anchors { fill: parent; margins: Theme.gapSmall; topMargin: root.titleHeight }

            PerformedItemListPrefab { id: list; anchors.fill: parent; visible: false }
            EmptyNote { id: nothing; anchors.centerIn: parent; visible: false; icon: "icons/swords"; key: "CHALLENGE.RECEIVE.NONE" }
            Item {
                id: switchedOff

                anchors.fill: parent
                visible: false

                EmptyNote { id: note; anchors { centerIn: parent; verticalCenterOffset: -40 } icon: "icons/swords"; key: "CHALLENGE.RECEIVE.SWITCHED_OFF" }
                TextButton { id: activate; objectName: "Activate"; anchors { top: note.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter } key: "ACTIVATE"; tone: "green" }
            }
        }
    }
}
