import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

MainLobbyBuddiesComponent {
    id: root

    readonly property alias recentButton: recent

    component Invitation: TextButton {
        anchors.fill: parent
        visible: false
        icon: "icons/add_buddy"
        fontSize: 19
        tone: "plain"
    }

    buddyGO: MainLobbyBuddiesItemPrefab {}
    itemsParent: rows
    // The buddies come by themselves after the sign-in; the note stands until they do.
    uiUpdater: UIUpdaterByState { states: [spinner, content, unanswered]; unansweredState: 2 }
    btnStateUpdater: UIUpdaterByState { states: [fetching, share, permission, invite] }
    permissionBtn: permission
    inviteBtn: invite

    Panel { anchors.fill: parent; variant: "glass" }
    Row {
        y: 6
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        BuddiesIconSetter { width: 22; height: 22; source: "icons/buddy"; onlineExistsColor: Theme.positive; onlineDoesntExistColor: Theme.textMuted }
        HeadingText { key: "LOBBY.BUDDIES"; fontSize: Theme.captionSize; color: Theme.textGold }
    }
    Spinner { id: spinner; anchors.centerIn: parent; size: 40 }
    CaptionText { id: unanswered; objectName: "BuddiesUnanswered"; anchors { fill: parent; margins: 10; topMargin: 32 } visible: false; key: "LOBBY.BUDDIES_NO_ANSWER"; wrap: true; align: Text.AlignHCenter; color: Theme.textMuted }
    Item {
        id: content
        anchors { fill: parent; margins: 8; topMargin: 32 }
        visible: false

        Column {
            id: rows
            width: parent.width
            spacing: Math.min(12, (content.height - 4 * Theme.touchSize) / 3)

            CaptionText { width: parent.width; height: 104; visible: root.shownCount === 0; key: "LOBBY.NO_BUDDIES"; wrap: true; align: Text.AlignHCenter }
            TextButton {
                id: recent
                objectName: "RecentPlayedBtn"
                width: parent.width
                height: Theme.touchSize
                visible: root.shownCount < root.maxBuddyCount
                key: "LOBBY.RECENT_PLAYED"
                icon: "icons/clock"
                fontSize: 19
                tone: "plain"
            }
        }
        Item {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.touchSize

            Spinner { id: fetching; anchors.centerIn: parent; size: 32; visible: false }
            Invitation { id: share; objectName: "Share"; key: "LOBBY.INVITE"; BuddiesShareBtn { btn: share } }
            Invitation { id: permission; objectName: "FindFriends"; key: "LOBBY.FIND_FRIENDS" }
            Invitation { id: invite; objectName: "Invite"; key: "LOBBY.INVITE" }
        }
    }
}
