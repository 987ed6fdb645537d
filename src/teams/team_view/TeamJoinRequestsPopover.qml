import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

TeamJoinRequestsPopover {
    objectName: "JoinRequestsPopover"
    anchors.fill: parent
    visible: false
    closeButtons: [frame.closeButton, frame.dimmer]
    uiUpdater: UIUpdaterByState { states: [list, empty] }
    infinityScrollView: list

    PopupFrame {
        id: frame

        titleKey: "TEAM_VIEW.JOIN_REQUESTS"
        panelWidth: 760
        // As tall as its requests, up to five of them, so that a single one does not stand in an empty well.
        panelHeight: 111 + (list.count > 0 ? Math.min(5, list.count) * (list.rowSize + list.spacing) - list.spacing + 2 * Theme.gapSmall : 220)

        Inset {
            anchors.fill: parent

            ListPane {
                id: list
                objectName: "Requests"
                anchors { fill: parent; margins: Theme.gapSmall }
                rowSize: 84
                spacing: 6
                rowTemplate: Component {
                    TeamJoinRequestItem {
                        id: row
                        objectName: "Request"
                        photo: portrait
                        nameText: name
                        levelText: level.label
                        chipText: chips
                        acceptButton: accept
                        rejectBtn: reject

                        RowPanel { anchors.fill: parent }
                        PhotoPrefab { id: portrait; x: 10; anchors.verticalCenter: parent.verticalCenter; size: 62 }
                        LevelMark { id: level; anchors { left: portrait.right; leftMargin: -14; bottom: portrait.bottom; bottomMargin: -4 } size: 30 }
                        HeadingText { id: name; objectName: "Name"; x: 96; y: 10; width: row.width - 96 - 140; height: 30; fontSize: Theme.bodySize; bold: true }
                        Row {
                            x: 96
                            y: 44
                            spacing: 6
                            Icon { size: 24; source: "items/chip" }
                            CaptionText { id: chips; color: Theme.textGold }
                        }
                        IconButton { id: reject; objectName: "Decline"; anchors { right: accept.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } icon: "icons/close"; key: "TEAM_LIST.DECLINE"; tone: "coral" }
                        IconButton { id: accept; objectName: "Accept"; anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter } icon: "icons/check"; key: "TEAM_LIST.ACCEPT"; tone: "green" }
                    }
                }
            }
            EmptyNote { id: empty; objectName: "NoRequests"; anchors.centerIn: parent; visible: false; key: "TEAM_VIEW.NO_JOIN_REQUESTS"; icon: "icons/add_buddy" }
        }
    }
}
