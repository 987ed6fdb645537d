import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

// The invitation screen; a host shows it where Facebook friends are offered.
FBInvitationMenu {
    id: root

    component Note: Item {
        property alias key: note.key
        property alias icon: note.icon
        property alias actionKey: action.key
        readonly property alias button: action

        anchors.fill: parent
        visible: false

        // As wide as a sentence of the page needs, so that none leaves its last word alone on a line.
        EmptyNote {
            id: note
            anchors { centerIn: parent; verticalCenterOffset: action.visible ? -40 : 0 }
            width: Math.min(parent.width - 2 * Theme.gap, 560)
            icon: "games/invite"
        }
        TextButton {
            id: action

            objectName: "Action"
            anchors { top: note.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            visible: key !== ""
            tone: "green"
        }
    }

    objectName: "FBInvitation"
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, frame.dimmer]
    uiUpdater: UIUpdaterByState { states: [loading, failed, permission, noFriend, noneToday, login, ready] }
    fbInvitationTemplate: FBInvitationItemPrefab {}
    performedItemList: list
    inviteBtn: invite
    searchInputField: search
    clearBtn: clear
    selectAllToggle: everyone
    rewardText: reward
    remainingInvitationCountText: remaining
    selectedText: selected
    permissionBtn: permission.button
    loginBtn: login.button
    cellWidth: 150
    scrollViewPortRect: scroll

    PopupFrame {
        id: frame

        titleKey: "FB_INVITE.TITLE"
        panelWidth: 900
        panelHeight: 600
        padding: Theme.gap

        Panel {
            id: banner

            width: parent.width
            height: 64
            variant: "walnut"

            Icon { x: 10; anchors.verticalCenter: parent.verticalCenter; size: 48; source: "items/chip" }
            HeadingText { id: reward; objectName: "Reward"; x: 66; anchors.verticalCenter: parent.verticalCenter; width: 170; color: Theme.textGold }
            BodyText { id: remaining; objectName: "Remaining"; anchors { left: reward.right; right: parent.right; margins: Theme.gapSmall; verticalCenter: parent.verticalCenter } height: 56; key: "FB_INVITE.REMAINING"; wrap: true; shrink: true }
        }
        Item {
            anchors { fill: parent; topMargin: banner.height + Theme.gapSmall }

            Spinner { id: loading; objectName: "Loading"; anchors.centerIn: parent; visible: false }
            Note { id: failed; objectName: "Failed"; key: "FB_INVITE.CONNECTION_ERROR"; icon: "icons/wifi" }
            Note { id: permission; objectName: "Permission"; key: "FB_INVITE.NEED_PERMISSION"; actionKey: "FB_INVITE.ALLOW" }
            Note {
                id: noFriend

                objectName: "NoFriend"
                key: "FB_INVITE.NO_FRIEND"

                // With nobody to list, Facebook's own picker still reaches friends.
                FBInvitationButtonPrefab { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 110 } }
            }
            Note { id: noneToday; objectName: "NoneToday"; key: "FB_INVITE.NONE_TODAY"; icon: "icons/check" }
            Note { id: login; objectName: "Login"; key: "FB_INVITE.NEED_LOGIN"; actionKey: "FB_INVITE.LOGIN" }
            Item {
                id: ready

                anchors.fill: parent
                visible: false

                Item {
                    id: tools

                    width: parent.width
                    height: Theme.touchSize

                    TextField { id: search; objectName: "Search"; width: parent.width * 0.45; icon: "icons/search"; placeholderKey: "FB_INVITE.SEARCH"; characterLimit: 40 }
                    IconButton { id: clear; objectName: "Clear"; anchors.left: search.right; anchors.leftMargin: Theme.gapTiny; visible: false; icon: "icons/close"; key: "SEARCH.CLEAR"; flat: true }
                    CheckToggle { id: everyone; objectName: "SelectAll"; anchors { right: selected.left; rightMargin: Theme.gap } key: "FB_INVITE.SELECT_ALL"; isOn: true }
                    BodyText { id: selected; objectName: "Selected"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } key: "FB_INVITE.SELECTED" }
                }
                Inset {
                    anchors { fill: parent; topMargin: tools.height + Theme.gapSmall; bottomMargin: invite.height + Theme.gapSmall }

                    PerformedItemList {
                        id: list

                        anchors.fill: parent
                        scrollRect: scroll
                        contentRectTransform: cells
                        refreshTreshold: Qt.point(0.9, 0.1)
                        pageItemCount: 20

                        ScrollPane { id: scroll; anchors { fill: parent; margins: Theme.gapSmall; rightMargin: 14 } Grid { id: cells; columns: Math.max(1, Math.floor(scroll.width / 150)) } }
                    }
                }
                TextButton { id: invite; objectName: "Invite"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 280; key: "FB_INVITE.INVITE"; icon: "icons/send"; tone: "green" }
            }
        }
    }
}
