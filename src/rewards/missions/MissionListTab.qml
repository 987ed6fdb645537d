import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

MissionListTab {
    id: root

    infinityScrollView: list
    uiUpdater: UIUpdaterByState { states: [list, waiting, nothing] }

    Inset {
        anchors.fill: parent

        ListPane { id: list; anchors { fill: parent; margins: 10 } rowSize: 104; rowTemplate: MissionListItemPrefab {} }
        Spinner { id: waiting; anchors.centerIn: parent; visible: false }
        EmptyNote { id: nothing; anchors.centerIn: parent; width: 420; key: "MISSION.EMPTY"; icon: "icons/mission"; visible: false }
    }
}
