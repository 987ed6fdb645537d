import QtQuick
import Tessel.Social
import Tessel.Ui

TableVoiceController {
    id: root

    width: Theme.touchSize
    height: Theme.touchSize
    voiceChatParent: button
    loadingObj: spinner

    IconButton {
        id: button

        objectName: "Voice"
        key: "VOICE_CHAT.NAME"
        icon: root.isChatOn ? "icons/mic" : "icons/mic_off"
        tone: root.isChatOn ? "green" : "walnut"

        Spinner { id: spinner; anchors.centerIn: parent; size: 48 }
    }
}
