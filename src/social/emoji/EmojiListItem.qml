import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

EmojiListItem {
    id: root

    objectName: "Emoji"
    photoImage: image
    photoDestroyTime: "ON_DESTROY"
    canCacheImage: true
    sendButton: send
    retryButton: retry
    uiUpdater: UIUpdaterByState { states: [waiting, null, retry] }

    Button {
        id: send

        objectName: "Send"
        anchors { fill: parent; margins: 4 }
        Accessible.name: root.EmojiData ? "emoji" : ""

        Plate { anchors.fill: parent; radius: Theme.radiusSmall; color: send.pressed ? Theme.shade : "transparent" }
        Picture { id: image; anchors { fill: parent; margins: 6 } }
    }
    Spinner { id: waiting; anchors.centerIn: parent; visible: false; size: 32 }
    IconButton { id: retry; objectName: "Retry"; anchors.centerIn: parent; visible: false; flat: true; icon: "icons/refresh"; key: "PUBLIC_CHAT.EMOJI.RETRY" }
}
