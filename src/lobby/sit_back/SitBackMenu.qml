import QtQuick
import Tessel.Lobby
import Tessel.Scene
import Tessel.Ui

SitBackMenu {
    isPopup: true
    coverPanel: frame.panel
    messageText: message
    sitBackBtn: sit

    PopupFrame {
        id: frame
        panelWidth: 660
        panelHeight: 370
        closable: false
        titleKey: "SIT_BACK.TITLE"

        Picture { y: 10; width: 150; height: 150; source: "emoji/sleepy" }
        BodyText { id: message; objectName: "Message"; x: 174; width: parent.width - x; height: 176; wrap: true; shrink: true; fontSize: Theme.headingSize }
        TextButton {
            id: sit
            objectName: "SitBackButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 300
            height: 66
            icon: "icons/seat"
            key: "SIT_BACK.BUTTON"
            tone: "green"
        }
    }
}
