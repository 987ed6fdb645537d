import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table

CanMakeBluffMenu {
    id: menu

    objectName: "BluffSwitch"
    width: 190
    height: 60
    visible: false
    switchBtn: button
    cleanTooltip: cleanTip
    bluffTooltip: bluffTip

    TextButton {
        id: button
        objectName: "Switch"
        anchors.fill: parent
        icon: menu.isBluff ? "icons/eye" : "icons/eye_off"
        key: menu.isBluff ? "BLUFF.PLAY_OPEN" : "BLUFF.PLAY_CLOSED"
        tone: menu.isBluff ? "turquoise" : "plum"
    }
    UITooltipPrefab { id: bluffTip; x: menu.width / 2; maxWidth: 220; autoHideTime: 5; key: "BLUFF.CLOSED_TIP" }
    UITooltipPrefab { id: cleanTip; x: menu.width / 2; maxWidth: 220; autoHideTime: 5; key: "BLUFF.OPEN_TIP" }
}
