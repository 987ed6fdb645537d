import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

ReportInfoMenu {
    objectName: "ReportInfo"
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton]
    blockButton: block

    PopupFrame {
        id: frame

        titleKey: "REPORT.TITLE"
        panelHeight: 380

        EmptyNote { anchors.horizontalCenter: parent.horizontalCenter; width: parent.width; icon: "icons/shield"; key: "REPORT.INFO" }
        TextButton {
            id: block

            objectName: "Block"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            key: "REPORT.SEND"
            tone: "coral"
        }
    }
}
