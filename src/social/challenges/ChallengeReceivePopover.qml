import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

ChallengeReceivePopover {
    objectName: "ChallengePopover"
    width: 400
    height: 340
    visible: false
    performedItemList: list
    rowTemplate: ChallengeReceiveRowPrefab {}
    uiUpdater: UIUpdaterByState { states: [nothing, list, switchedOff] }
    activateSettingsBtn: activate

    Panel { anchors.fill: parent; variant: "walnut" }
    HeadingText { x: Theme.gap; y: 10; width: parent.width - 2 * Theme.gap; key: "CHALLENGE.RECEIVE.PUBLIC_TITLE"; color: Theme.textGold }
    Item {
        anchors { fill: parent; margins: Theme.gapSmall; topMargin: 52 }

        PerformedItemListPrefab { id: list; anchors.fill: parent; visible: false }
        EmptyNote { id: nothing; anchors.centerIn: parent; visible: false; icon: "icons/swords"; key: "CHALLENGE.RECEIVE.NONE" }
        Item {
            id: switchedOff

            anchors.fill: parent
            visible: false

            EmptyNote { id: note; anchors { centerIn: parent; verticalCenterOffset: -40 } icon: "icons/swords"; key: "CHALLENGE.RECEIVE.SWITCHED_OFF" }
            TextButton { id: activate; objectName: "Activate"; anchors { top: note.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter } key: "ACTIVATE"; tone: "green" }
        }
    }
}
