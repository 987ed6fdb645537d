import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

SettingsToggleItem {
    property alias key: look.key
    property alias icon: look.icon
    property alias offIcon: look.offIcon
    readonly property alias toggle: look

    objectName: serverSendName
    implicitWidth: 320
    implicitHeight: Theme.touchSize
    itemToggle: look
    imageUpdater: look.images
    colorUpdater: look.colors

    SettingLook { id: look; objectName: "Switch" }
}
