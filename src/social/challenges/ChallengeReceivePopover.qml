import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

// The table's public invitations, in a box under the bell. The table behind is dimmed, and a tap on it closes the box.
ChallengeReceivePopover {
    id: root

    // The bell that opens the box, under which it opens: on a second row of the table's buttons in a narrow shape.
    property Item opener
    property real boxTop: 76
    property real boxRight: Theme.gapSmall
    readonly property real titleHeight: 52

    // Under the first row of the table's buttons. Where the bell hangs on a second row, the box opens beside that row,
    // so that it covers neither the bell nor the table's words and seats beneath; where the row leaves it no room, it
    // opens under the bell.
    function place() {
        if (!visible || !opener) return;
        const under = opener.mapToItem(root, 0, opener.height).y + Theme.gapSmall;
        boxTop = 76;
        boxRight = Theme.gapSmall;
        if (under <= boxTop) return;
        // The bell stands in a cell of the buttons' grid; the cells on its row are its neighbours.
        const cell = opener.parent;
        const grid = cell ? cell.parent : null;
        let rowLeft = opener.mapToItem(root, 0, 0).x;
        for (let i = 0; grid && i < grid.children.length; ++i) {
            const other = grid.children[i];
            if (other.visible && other.width > 0 && Math.abs(other.y - cell.y) < 1) rowLeft = Math.min(rowLeft, other.mapToItem(root, 0, 0).x);
        }
        const right = root.width - rowLeft + Theme.gapSmall;
        if (root.width - right - Theme.gapSmall >= box.width) boxRight = right;
        else boxTop = under;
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
        anchors { right: parent.right; rightMargin: root.boxRight }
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
