import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

TeamChestTabItem {
    id: root

    objectName: "Chest"
    anchors.fill: parent
    visible: false
    popoverParent: root
    uiUpdater: UIUpdaterByState { states: [waiting, null, noTeam, empty, board, unanswered]; unansweredState: 5 }
    retryButton: unanswered.button
    list: members
    podium: []
    joinTeamButton: join
    chestListParent: ladder
    chestSlider: bar
    chestItemTemplate: Component { TeamChestLadderItem {} }
    currentEventItemsTxt: count
    sliderEventItemIcon: barCup
    currentEventItemIcon: countCup

    Spinner { id: waiting; anchors.centerIn: parent; visible: false }
    UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "TEAM_EVENTS.CHEST_NO_ANSWER" }
    EmptyNote { id: empty; anchors.centerIn: parent; visible: false; key: "TEAM_EVENTS.CHEST_EMPTY"; icon: "items/chest" }
    Column {
        id: noTeam

        anchors.centerIn: parent
        // As wide as the note needs: a column without a width of its own would fold the note to the button's width.
        width: Math.min(420, parent.width - 2 * Theme.gap)
        visible: false
        spacing: Theme.gap

        EmptyNote { objectName: "NoTeamNote"; width: parent.width; key: "TEAM_EVENTS.NO_TEAM"; icon: "icons/team" }
        TextButton { id: join; objectName: "FindTeam"; anchors.horizontalCenter: parent.horizontalCenter; width: 240; key: "TEAM_EVENTS.FIND_TEAM"; icon: "icons/search"; tone: "green" }
    }
    Item {
        id: board

        anchors.fill: parent
        visible: false

        Panel {
            id: ladderPanel

            width: parent.width
            height: 262
            variant: "walnut"

            Row {
                id: ladder
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                spacing: Theme.gap
            }
            ProgressTrack { id: bar; objectName: "ChestBar"; anchors { left: parent.left; right: countRow.left; margins: Theme.gap; bottom: parent.bottom; bottomMargin: 16 } height: 26; touchable: false }
            AdaptiveIconPrefab { id: barCup; anchors { left: bar.left; verticalCenter: bar.verticalCenter; leftMargin: -10 } size: 34 }
            Row {
                id: countRow
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: bar.verticalCenter }
                spacing: 4
                AdaptiveIconPrefab { id: countCup; size: 30; anchors.verticalCenter: parent.verticalCenter }
                BodyText { id: count; objectName: "TeamCups"; height: 30; verticalAlign: Text.AlignVCenter; color: Theme.textGold; bold: true }
            }
        }
        Inset {
            anchors { fill: parent; topMargin: ladderPanel.height + Theme.gapSmall }

            ListPane {
                id: members
                objectName: "ChestMembers"
                anchors { fill: parent; margins: Theme.gapSmall }
                rowSize: 66
                spacing: 6
                rowTemplate: Component { TeamChestRow {} }
            }
        }
    }
}
