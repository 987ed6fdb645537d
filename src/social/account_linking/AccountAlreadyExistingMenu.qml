import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

AccountAlreadyExistingMenu {
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, stay]
    currentAccountModel: current
    alreadyLinkedAccountModel: linked
    accessBtn: access

    PopupFrame {
        id: frame
        titleKey: "ALREADY_LINKED.TITLE"
        panelWidth: 800
        panelHeight: 510

        BodyText { width: parent.width; height: 60; key: "ALREADY_LINKED.MESSAGE"; wrap: true; shrink: true; align: Text.AlignHCenter }
        Grid {
            anchors.bottom: parent.bottom
            columns: 2
            spacing: Theme.gap

            AccountInfoModelPrefab { id: current; objectName: "Current"; titleKey: "ALREADY_LINKED.CURRENT" }
            AccountInfoModelPrefab { id: linked; objectName: "Linked"; titleKey: "ALREADY_LINKED.OTHER"; highlighted: true }
            TextButton { id: stay; objectName: "Stay"; width: current.width; key: "ALREADY_LINKED.STAY"; tone: "plain" }
            TextButton { id: access; objectName: "Access"; width: linked.width; key: "ALREADY_LINKED.ACCESS"; tone: "green" }
        }
    }
}
