import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

SupportMenu {
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton]
    tabManager: tabs

    PopupFrame {
        id: frame
        titleKey: "SUPPORT.TITLE"
        panelWidth: 880
        panelHeight: 600

        UITabManagerPrefab {
            id: tabs
            width: parent.width

            UITabArgPrefab { objectName: "Answers"; key: "SUPPORT.ANSWERS"; icon: "icons/mail"; tabItem: answers }
            UITabArgPrefab { objectName: "Contact"; key: "SUPPORT.CONTACT_US"; icon: "icons/edit"; tabItem: contact }
        }
        SupportTab {
            id: answers
            anchors { fill: parent; topMargin: tabs.height + Theme.gap }
            visible: false
            rowTemplate: SupportListItemPrefab {}
            performedItemList: list
            // The answers come by themselves after the sign-in; the note stands until they do.
            uiUpdater: UIUpdaterByState { states: [loading, list, empty, unanswered]; unansweredState: 3 }

            Spinner { id: loading; anchors.centerIn: parent }
            EmptyNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; visible: false; key: "SUPPORT.NO_ANSWER"; icon: "icons/offline" }
            PerformedItemListPrefab { id: list; anchors.fill: parent }
            EmptyNote { id: empty; anchors.centerIn: parent; key: "SUPPORT.EMPTY"; icon: "features/support" }
        }
        ContactUsPrefab { id: contact; anchors.fill: answers; visible: false }
    }
}
