import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

// Its user gives it an `exchangePopover`, and keeps 250 units below it on the screen for that.
ProfileBuddyHelper {
    id: root

    // False where the conversation is open already.
    property bool offersMessages: true

    component Face: TextButton { width: parent.width; height: parent.height; visible: false; fontSize: Theme.bodySize }
    component Pair: Item { anchors.fill: parent; visible: false }
    component Remark: CaptionText { anchors.fill: parent; visible: false; wrap: true; shrink: true }

    implicitWidth: 270
    implicitHeight: Theme.touchSize
    buddyAddBuddyBtnUpdater: UIUpdaterByState { states: [add, buddy, sent, received, unblock, myGuest, otherGuest, member] }
    messageBtnAnimator: nudge
    messageBadge: unread
    popoverPosition: offerFoot
    addButton: add
    messageButton: message
    removeButton: remove
    sentBeforeButton: sent
    acceptButton: accept
    declineButton: decline
    unblockButton: unblock

    Face { id: add; objectName: "AddBuddy"; icon: "icons/add_buddy"; key: "MINI_PROFILE.ADD_BUDDY"; tone: "green" }
    Pair {
        id: buddy

        Face {
            id: message

            objectName: "Message"
            width: parent.width - 64
            visible: root.offersMessages
            icon: "icons/mail"
            key: "MINI_PROFILE.SEND_MESSAGE"
            tone: "turquoise"

            UIBadgePrefab { id: unread; objectName: "Unread"; x: parent.width - 20; y: -8 }
        }
        IconButton { id: remove; objectName: "RemoveBuddy"; anchors.right: parent.right; icon: "icons/remove_buddy"; key: "MINI_PROFILE.REMOVE_BUDDY" }
    }
    Face { id: sent; objectName: "RequestSent"; icon: "icons/hourglass"; key: "MINI_PROFILE.REQUEST_SENT"; tone: "plain" }
    Pair {
        id: received

        Face { id: accept; objectName: "Accept"; width: parent.width - 64; visible: true; icon: "icons/check"; key: "MINI_PROFILE.ACCEPT"; tone: "green" }
        IconButton { id: decline; objectName: "Decline"; anchors.right: parent.right; icon: "icons/close"; key: "MINI_PROFILE.DECLINE"; tone: "coral" }
    }
    Face { id: unblock; objectName: "Unblock"; icon: "icons/unlock"; key: "MINI_PROFILE.UNBLOCK"; tone: "coral" }
    Remark { id: myGuest; key: "MINI_PROFILE.MY_GUEST" }
    Remark { id: otherGuest; key: "MINI_PROFILE.OTHER_GUEST" }
    Remark { id: member; key: "MINI_PROFILE.MY_ACCOUNT" }
    Item { id: offerFoot; x: Math.min(root.width / 2, 100); y: root.height + 240 }
    ClipAnimator {
        id: nudge

        Clip { name: "UnreadMessage"; seconds: 1.2; loop: true; Track { target: unread; name: "scale"; values: [1, 1.25, 1] } }
        Clip { name: "MessageRead" }
    }
}
