import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import Tessel.Social

MainLobbyBuddiesItem {
    id: root

    objectName: "Buddy"
    width: parent.width
    height: Theme.touchSize
    profileImg: photo
    nameText: name
    onlineOfflineImg: dot
    onlineColor: Theme.positive
    offlineColor: Theme.inkMuted
    actionImg: actions
    actionBtnStates: UIUpdaterByState { states: [join, message, collect, send] }
    sendChipComp: SendChipComponent {}
    collectBtn: collect
    sendBtn: send
    messageBtnAnimator: blink
    profileBtn: profile
    joinBtn: join
    messageBtn: message

    ClipAnimator {
        id: blink
        Clip { name: "MessageRead"; Track { target: unread; name: "opacity"; values: [0] } }
        Clip { name: "UnreadMessage"; seconds: 1; loop: true; Track { target: unread; name: "opacity"; values: [1, 0.2, 1] } }
    }
    Button {
        id: profile
        objectName: "Profile"
        anchors { fill: parent; rightMargin: actions.visible ? actions.width : 0 }
        Accessible.role: Accessible.Button
        Accessible.name: name.text

        PhotoPrefab { id: photo; y: 3; size: 50; opensProfile: false }
        Plate { id: dot; x: 35; y: 37; width: 16; height: 16; radius: 8; edgeWidth: 2; edgeColor: Theme.feltDark }
        BodyText { id: name; anchors { fill: parent; leftMargin: 58; rightMargin: 2 } fontSize: 19; shrink: true }
    }
    Item {
        id: actions
        anchors.right: parent.right
        width: Theme.touchSize
        height: Theme.touchSize

        IconButton { id: join; objectName: "Join"; visible: false; icon: "icons/seat"; key: "LOBBY.JOIN_BUDDY"; tone: "green"; scale: 0.92 }
        IconButton {
            id: message
            objectName: "Message"
            visible: false
            icon: "icons/chat"
            key: "LOBBY.MESSAGE_BUDDY"
            tone: "turquoise"
            scale: 0.92

            BadgeDot { id: unread; x: 38; opacity: 0 }
        }
        IconButton { id: collect; objectName: "CollectChip"; visible: false; icon: "icons/gift"; key: "SOCIALIZING.COLLECT_GIFT"; tone: "brass"; scale: 0.92 }
        IconButton { id: send; objectName: "SendChip"; visible: false; icon: "icons/gift"; key: "SOCIALIZING.SEND_GIFT"; tone: "green"; scale: 0.92 }
    }
}
