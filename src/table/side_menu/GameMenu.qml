import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Table
import Tessel.Ui

GameMenu {
    id: menu

    isPopup: true
    coverPanel: drawer
    backButtons: [close, veil]
    uiTabManager: tabs
    finishTutorialBtn: settings.finishTutorialButton

    Dimmer { id: veil }
    Panel {
        id: drawer
        y: Theme.gapSmall
        width: 440
        height: parent.height - 2 * y
        radius: 22
        touchable: true

        NumberAnimation on x { running: menu.visible; from: -120; to: Theme.gapSmall; duration: 160; easing.type: Easing.OutCubic }

        UITabManagerPrefab {
            id: tabs
            x: 20
            y: Theme.gap
            width: close.x - x - Theme.gapSmall

            UITabArgPrefab { objectName: "SettingsTab"; icon: "icons/settings"; key: "SIDE_MENU.SETTINGS"; tabItem: settings }
            UITabArgPrefab { objectName: "PacksTab"; visible: menu.gameStatus === "ONLINE"; icon: "icons/cards"; key: "PACKS.TAB"; tabItem: packs }
        }
        IconButton { id: close; objectName: "Close"; x: drawer.width - width - Theme.gap; y: Theme.gap; icon: "icons/close"; key: "CLOSE"; tone: "coral" }

        Item {
            id: pages
            anchors { fill: parent; margins: 20; topMargin: 84 }

            GameTableSettingsPrefab { id: settings; anchors.fill: parent; gameStatus: menu.gameStatus; mainGameType: menu.mainGameType }
            CardPackSelectionTabPrefab { id: packs; anchors.fill: parent; visible: false; overlay: menu }
        }
    }
}
