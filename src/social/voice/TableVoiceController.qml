import QtQuick
import Tessel.Social
import Tessel.Ui

TableVoiceController {
    id: root

    property real size: Theme.touchSize
    property alias touchWidth: button.touchWidth
    property alias touchHeight: button.touchHeight

    width: size
    height: size
    voiceChatParent: button
    loadingObj: spinner

    IconButton {
        id: button

        objectName: "Voice"
        size: root.size
        key: "VOICE_CHAT.NAME"
        icon: root.isChatOn ? "icons/mic" : "icons/mic_off"
        tone: root.isChatOn ? "green" : "walnut"

        Spinner { id: spinner; anchors.centerIn: parent; size: root.size - 8 }
    }
}
