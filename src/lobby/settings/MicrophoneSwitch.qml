import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

MicrophoneToggleItem {
    property alias key: look.key
    property alias icon: look.icon

    objectName: "voiceChat"
    implicitWidth: 320
    implicitHeight: Theme.touchSize
    serverSendName: "voiceChat"
    itemToggle: look
    imageUpdater: look.images
    colorUpdater: look.colors

    SettingLook { id: look; objectName: "Switch"; key: "SETTINGS.VOICE_CHAT"; icon: "icons/mic"; offIcon: icon === "" ? "" : "icons/mic_off" }
}
