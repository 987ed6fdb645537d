import QtQuick
import Tessel.Net
import Tessel.Scene
import Tessel.Ui

ReconnectMenu {
    isPopup: true
    coverPanel: frame.panel

    PopupFrame {
        id: frame
        titleKey: "RECONNECT.TITLE"
        closable: false
        panelWidth: 560
        panelHeight: 340

        Spinner {
            id: spinner

            anchors.horizontalCenter: parent.horizontalCenter
            size: 124
        }

        Icon { anchors.centerIn: spinner; source: "icons/wifi"; size: 44; color: Theme.brass }

        BodyText {
            anchors { left: parent.left; right: parent.right; top: spinner.bottom; bottom: parent.bottom; topMargin: Theme.gapSmall }
            key: "RECONNECT.MESSAGE"
            fontSize: Theme.headingSize
            wrap: true
            shrink: true
            align: Text.AlignHCenter
        }
    }
}
