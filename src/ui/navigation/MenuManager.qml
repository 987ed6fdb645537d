import QtQuick
import Tessel.Ui

// Fills the screen; the screens are its children, except the dialogs that must stand above a tutorial.
MenuManager {
    id: navigator

    anchors.fill: parent
    startingMenu: "Login"
    parentOfMenus: navigator
    canvasByMenus: ({ InfoBox: "Overlay", Loading: "Overlay", Reconnect: "Overlay" })
}
