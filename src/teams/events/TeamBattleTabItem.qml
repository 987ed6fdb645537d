import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

TeamBattleTabItem {
    id: root

    objectName: "Battle"
    anchors.fill: parent
    visible: false
    pageSize: 50
    popoverParent: root
    uiUpdater: UIUpdaterByState { states: [waiting, null, null, empty, board, unanswered]; unansweredState: 5 }
    retryButton: unanswered.button
    list: places
    podium: [first, second, third]
    closeableItems: []

    Spinner { id: waiting; anchors.centerIn: parent; visible: false }
    UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "TEAM_EVENTS.BATTLE_NO_ANSWER" }
    EmptyNote { id: empty; anchors.centerIn: parent; visible: false; key: "TEAM_EVENTS.BATTLE_EMPTY"; icon: "icons/swords" }
    Item {
        id: board

        anchors.fill: parent
        visible: false

        Item {
            id: podium

            width: parent.width
            height: 206

            TeamBattlePodium { id: first; place: 1 }
            TeamBattlePodium { id: second; place: 2 }
            TeamBattlePodium { id: third; place: 3 }
        }
        Inset {
            anchors { fill: parent; topMargin: podium.height + Theme.gapSmall }

            ListPane {
                id: places
                objectName: "BattlePlaces"
                anchors { fill: parent; margins: Theme.gapSmall }
                rowSize: 72
                spacing: 6
                rowTemplate: Component { TeamBattleRow {} }
            }
        }
    }
}
