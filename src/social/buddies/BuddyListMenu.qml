import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import Tessel.Social

BuddyListMenu {
    id: root

    // A line above the list that says what keeps it from being complete, perhaps with a way out.
    component Info: Item {
        property alias key: line.key
        property alias actionKey: action.key
        readonly property alias button: action

        anchors.fill: parent
        visible: false

        CaptionText { id: line; anchors { left: parent.left; leftMargin: Theme.gap; right: action.visible ? action.left : parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } height: parent.height - 8; wrap: true; shrink: true }
        TextButton { id: action; objectName: "InfoAction"; anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter } width: 170; height: 48; visible: key !== ""; fontSize: Theme.captionSize; tone: "turquoise" }
    }
    component Obstacle: Item {
        property alias key: note.key
        property alias icon: note.icon
        property alias actionKey: action.key
        readonly property alias button: action

        anchors.fill: parent
        visible: false

        EmptyNote { id: note; anchors { centerIn: parent; verticalCenterOffset: action.visible ? -40 : 0 } }
        TextButton { id: action; objectName: "Action"; anchors { top: note.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter } visible: key !== ""; tone: "green" }
    }

    objectName: "BuddyList"
    anchors.fill: parent
    // The buddies come by themselves after the sign-in; the note stands until they do.
    uiUpdater: UIUpdaterByState { states: [loading, switchedOff, noBuddy, list, linkAccount, noMatch, unanswered]; unansweredState: 6 }
    infoUpdater: UIUpdaterByState { states: [null, fbBuddies, full, permission, requestsOff, messagesOff, linkFacebook] }
    editUIUpdater: UIUpdaterByState { states: [tools, editTools] }
    bg: empty
    editBtn: edit
    closeEditBtn: doneEditing
    filterBtn: filter
    deleteBtn: remove
    refreshBtn: refresh
    giveFBPermissionBtn: permission.button
    activatePrivateMessagesBtn: messagesOff.button
    activateSettingBtn: requestsOff.button
    linkFacebookBtn: linkFacebook.button
    linkAccountBtn: linkAccount.button
    removeFilterBtn: noMatch.button
    onCollectSendChipsToAllBtn: sendAll
    inviteFriendsBtn: invite
    buddiesFilter: filterPanel
    searchBuddy: search
    infinityScrollView: list
    rect: root
    tourStack: tour
    editPanelAnimator: editMotion

    ClipAnimator {
        id: editMotion
        Clip { name: "PanelOpen"; seconds: 0.25; Track { target: editTools; name: "opacity"; values: [0, 1] } }
        Clip { name: "PanelClose"; seconds: 0.25; Track { target: tools; name: "opacity"; values: [0, 1] } }
    }

    SequenceHighlightStack {
        id: tour
        SequenceHighlight { SortDataOfObjects { objects: [sendAll]; isClickable: true } }
    }

    Item {
        id: tools

        // Under the tabs, these tools hold the top of the page with them: a notice that finds no room beside the tabs
        // rests in their row, else at the screen's foot under a short list, and over the search box only if it must,
        // rather than on the lines of the page below.
        objectName: "ToolRow"
        width: parent.width
        height: Theme.touchSize

        SearchBuddyPrefab { id: search; objectName: "BuddySearch"; width: Math.min(380, parent.width - buttons.width - 90) }
        Row {
            id: buttons

            anchors.right: parent.right
            spacing: Theme.gapSmall

            IconButton { id: invite; objectName: "InviteFriends"; icon: "icons/add_buddy"; key: "FB_INVITE.INVITE_FRIENDS"; tone: "turquoise" }
            IconButton { id: sendAll; objectName: "SendChipsToAll"; icon: "icons/gift"; key: "SOCIALIZING.SEND_ALL"; tone: root.isAnySendChipAvailable ? "green" : "plain"; opacity: root.isAnySendChipAvailable ? 1 : 0.6 }
            IconButton { id: refresh; objectName: "Refresh"; icon: "icons/refresh"; key: "SOCIALIZING.REFRESH"; tone: "turquoise"; visible: false }
            IconButton { id: filter; objectName: "Filter"; icon: "icons/filter"; key: "SOCIALIZING.FILTER"; tone: "walnut"; visible: false }
            IconButton { id: edit; objectName: "Edit"; icon: "icons/edit"; key: "SOCIALIZING.EDIT"; tone: "walnut"; visible: false }
        }
    }
    Item {
        id: editTools

        objectName: "ToolRow"
        width: parent.width
        height: Theme.touchSize
        visible: false

        BodyText { anchors { left: parent.left; verticalCenter: parent.verticalCenter } key: "SOCIALIZING.EDIT_HINT"; color: Theme.textMuted }
        Row {
            anchors.right: parent.right
            spacing: Theme.gapSmall

            TextButton { id: remove; objectName: "Delete"; width: 160; height: Theme.touchSize; key: "SOCIALIZING.DELETE"; icon: "icons/trash"; tone: "coral"; fontSize: Theme.bodySize }
            TextButton { id: doneEditing; objectName: "DoneEditing"; width: 140; height: Theme.touchSize; key: "SOCIALIZING.DONE"; tone: "brass"; fontSize: Theme.bodySize }
        }
    }
    Panel {
        id: infoLine

        objectName: "InfoLine"
        y: Theme.touchSize + Theme.gapSmall
        width: parent.width
        height: 60
        visible: root.isOpenInfo
        variant: "glass"

        Info { id: fbBuddies; key: "SOCIALIZING.INFO.CAN_NOT_REMOVE_FB_BUDDY" }
        Info { id: full; key: "SOCIALIZING.INFO.BUDDY_LIST_FULL" }
        Info { id: permission; key: "SOCIALIZING.INFO.FB_FRIEND_PERMISSION"; actionKey: "SOCIALIZING.INFO.GIVE_PERMISSION" }
        Info { id: requestsOff; key: "SOCIALIZING.INFO.REQUESTS_OFF"; actionKey: "ACTIVATE" }
        Info { id: messagesOff; key: "SOCIALIZING.INFO.MESSAGES_OFF"; actionKey: "ACTIVATE" }
        Info { id: linkFacebook; key: "SOCIALIZING.INFO.LINK_FACEBOOK"; actionKey: "SOCIALIZING.INFO.LINK" }
    }
    Inset {
        id: well

        anchors { fill: parent; topMargin: infoLine.y + (root.isOpenInfo ? infoLine.height + Theme.gapSmall : 0) }
        Behavior on anchors.topMargin { NumberAnimation { duration: 300 } }

        ListPane { id: list; anchors { fill: parent; margins: 8 } rowSize: 76; rowTemplate: BuddyListItemPrefab {} visible: false }
        Item {
            id: empty

            anchors.fill: parent

            Spinner { id: loading; objectName: "Loading"; anchors.centerIn: parent; visible: false }
            Obstacle { id: unanswered; objectName: "Unanswered"; icon: "icons/offline"; key: "SOCIALIZING.BUDDIES_NO_ANSWER" }
            Obstacle { id: switchedOff; objectName: "SwitchedOff"; icon: "icons/buddy"; key: "SOCIALIZING.REQUESTS_SWITCHED_OFF" }
            Obstacle { id: noBuddy; objectName: "NoBuddy"; icon: "features/add_buddy"; key: "SOCIALIZING.NO_BUDDY" }
            Obstacle { id: linkAccount; objectName: "LinkAccount"; icon: "icons/link"; key: "SOCIALIZING.LINK_ACCOUNT"; actionKey: "SOCIALIZING.INFO.LINK" }
            Obstacle { id: noMatch; objectName: "NoMatch"; icon: "icons/search"; key: "SOCIALIZING.NO_BUDDY_ON_FILTER"; actionKey: "SOCIALIZING.REMOVE_FILTER" }
        }
    }
    BuddiesFilterPrefab { id: filterPanel; anchors { right: parent.right; top: tools.bottom; topMargin: 4 } z: 2 }
}
