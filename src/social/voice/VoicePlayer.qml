import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

VoicePlayer {
    id: root

    width: Theme.touchSize
    height: Theme.touchSize
    muteButton: button
    microphoneImg: sign

    Button {
        id: button

        objectName: "Microphone"
        anchors.fill: parent
        visible: false
        Accessible.role: Accessible.Button
        Accessible.name: name.text

        Plate {
            anchors.centerIn: parent
            width: 30
            height: 30
            radius: 15
            color: root.isSpeaking ? Theme.green : Theme.feltDark
            edgeWidth: 1
            edgeColor: root.isAvailable ? Theme.positive : Theme.hairline

            Icon { id: sign; anchors.centerIn: parent; size: 20; color: root.isAvailable ? Theme.ivory : Theme.textMuted }
        }
        CaptionText { id: name; opacity: 0; key: "VOICE_CHAT.NAME" }
    }
}
