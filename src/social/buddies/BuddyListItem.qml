import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

BuddyListItem {
    id: root

    component Action: TextButton {
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: root.actionWidth
        height: Theme.touchSize
        visible: false
        fontSize: Theme.bodySize
    }

    // Every action of the row is as wide as the longest label needs, so that none of them shrinks its letters.
    readonly property real actionWidth: Math.min(240, Math.max(168, join.implicitWidth, invite.implicitWidth, busy.implicitWidth,
                                                                 invited.implicitWidth, send.implicitWidth, collect.implicitWidth))
    // The width that the message button and the action beside it take at the right end.
    readonly property real actionsReserve: actionWidth + 90

    objectName: "BuddyRow"
    deleteToggle: remove
    photo: picture
    nameText: name
    messageBtnAnimator: blink
    badge: count
    badgeText: countText
    dateTexts: [date]
    levelText: levelMark.label
    buddyActionStates: UIUpdaterByState { states: [join, invite, busy, invited, send, cannotSend, collect] }
    buddyStates: UIUpdaterByState { states: [null, online, offline] }
    actionStates: UIUpdaterByState { states: [buddyActions, requestActions, answering]; waitingState: 2; unansweredState: 1 }
    buddySourceImage: source
    onlineText: where
    messageBtn: message
    joinGameBtn: join
    challengeBtn: invite
    alreadyChallengedBtn: invited
    chipText: chips
    sendChipComp: SendChipComponent { tooltip: tip }
    sendChipButton: send
    collectChipButton: collect
    sendChipDisableButton: cannotSend
    acceptButton: accept
    rejectButton: reject

    ClipAnimator {
        id: blink
        Clip { name: "MessageRead"; Track { target: unread; name: "opacity"; values: [0] } }
        Clip { name: "UnreadMessage"; seconds: 1; loop: true; Track { target: unread; name: "opacity"; values: [1, 0.3, 1] } }
    }
    RowPanel { anchors.fill: parent; highlighted: count.visible }
    CheckToggle { id: remove; objectName: "DeleteToggle"; x: 6; anchors.verticalCenter: parent.verticalCenter; visible: false; round: true }
    Item {
        id: person

        anchors { left: remove.visible ? remove.right : parent.left; leftMargin: 8; top: parent.top; bottom: parent.bottom }
        width: 64

        PhotoPrefab { id: picture; anchors.centerIn: parent; size: 60 }
        LevelMark { id: levelMark; x: 36; y: 46; size: 30; visible: levelMark.label.text !== "" }
        Plate { id: online; x: 2; y: 50; width: 16; height: 16; radius: 8; visible: false; color: Theme.positive; edgeWidth: 2; edgeColor: Theme.feltDark }
        Plate { id: offline; x: 2; y: 50; width: 16; height: 16; radius: 8; visible: false; color: Theme.inkMuted; edgeWidth: 2; edgeColor: Theme.feltDark }
    }
    Row {
        id: titleRow

        anchors { left: person.right; leftMargin: 10 }
        y: 8
        spacing: 6

        Icon { id: source; size: 24; color: Theme.textMuted; anchors.verticalCenter: parent.verticalCenter }
        // A long name is shortened, so that the new mark after it stays clear of the buttons.
        BodyText {
            id: name
            objectName: "Name"
            width: Math.max(0, Math.min(implicitWidth, root.width - root.actionsReserve - titleRow.x - source.width - titleRow.spacing
                                        - (count.visible ? count.width + countText.width + 2 * titleRow.spacing : 0)))
            height: 28
            maxLines: 1
        }
        UIBadgePrefab { id: count; counted: false; anchors.verticalCenter: parent.verticalCenter }
        CaptionText { id: countText; objectName: "Badge"; visible: count.visible; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        anchors { left: person.right; leftMargin: 10 }
        y: 42
        spacing: 10

        CaptionText { id: date; color: Theme.textMuted }
        CaptionText { id: where; color: Theme.positive; visible: online.visible }
        Icon { size: 20; source: "items/chip"; visible: chips.text !== "" }
        CaptionText { id: chips; color: Theme.textGold }
    }
    Item {
        id: buddyActions

        anchors.fill: parent
        visible: false

        IconButton {
            id: message

            objectName: "Message"
            anchors { right: parent.right; rightMargin: root.actionWidth + 18; verticalCenter: parent.verticalCenter }
            icon: "icons/chat"
            key: "SOCIALIZING.MESSAGE"
            tone: "turquoise"

            BadgeDot { id: unread; x: 38; opacity: 0 }
        }
        Action { id: join; objectName: "Join"; key: "SOCIALIZING.JOIN"; icon: "icons/seat"; tone: "green" }
        Action { id: invite; objectName: "Challenge"; key: "SOCIALIZING.CHALLENGE"; icon: "icons/swords"; tone: "green" }
        Action { id: busy; objectName: "CannotJoin"; key: "SOCIALIZING.CAN_NOT_JOIN"; tone: "plain"; interactable: false }
        Action { id: invited; objectName: "Challenged"; key: "CHALLENGE.SEND.INVITED"; icon: "icons/check"; tone: "plain" }
        Action { id: send; objectName: "SendChip"; key: "SOCIALIZING.SEND_GIFT"; icon: "icons/gift"; tone: "green" }
        Action { id: cannotSend; objectName: "CannotSendChip"; key: "SOCIALIZING.SEND_GIFT"; icon: "icons/gift"; tone: "plain" }
        Action { id: collect; objectName: "CollectChip"; key: "SOCIALIZING.COLLECT_GIFT"; icon: "items/gift"; tone: "brass" }
        UITooltipPrefab { id: tip; x: cannotSend.x + cannotSend.width / 2; y: cannotSend.y; shift: -90 }
    }
    Row {
        id: requestActions

        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        visible: false
        spacing: Theme.gapSmall

        TextButton { id: accept; objectName: "Accept"; width: 140; height: Theme.touchSize; key: "SOCIALIZING.ACCEPT"; tone: "green"; fontSize: Theme.bodySize }
        IconButton { id: reject; objectName: "Reject"; icon: "icons/close"; key: "SOCIALIZING.REJECT"; tone: "coral" }
    }
    Spinner { id: answering; objectName: "Answering"; anchors { right: parent.right; rightMargin: 60; verticalCenter: parent.verticalCenter } size: 40; visible: false }
}
