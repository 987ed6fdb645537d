import QtQuick
import Tessel.Scene
import Tessel.Ui

// The lobby's rating popup. After sending, the stars stay locked and the player closes it.
BaseOfMenu {
    objectName: "Rateus"
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton]

    PopupFrame {
        id: frame

        titleKey: "RATE_US.TITLE"
        panelWidth: 640
        panelHeight: rating.implicitHeight + 120

        RateUsComponentPrefab { id: rating; objectName: "Rating"; anchors.horizontalCenter: parent.horizontalCenter; width: parent.width; place: "main_lobby" }
    }
}
