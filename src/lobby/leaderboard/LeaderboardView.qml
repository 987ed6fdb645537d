import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

// A podium above the other places, with the looks of a board that has nothing to show.
LeaderBoardComponent {
    id: root

    // The podium's backdrop for each board.
    property alias emblems: emblemArt.graphic
    readonly property alias linkButton: link

    podiumBgImageUpdater: UIImageGroup { UIImageElement { id: emblemArt; image: emblem } }
    podiumItems: [first, second, third]
    scrollList: list
    uiUpdater: UIUpdaterByState { states: [spinner, board, empty, alone, unlinked, unanswered]; unansweredState: 5 }
    retryButton: unanswered.button

    Spinner { id: spinner; anchors.centerIn: parent }
    UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "LEADERBOARD.NO_ANSWER" }
    EmptyNote { id: empty; anchors.centerIn: parent; visible: false; key: "LEADERBOARD.EMPTY"; icon: "items/cup" }
    EmptyNote { id: alone; anchors.centerIn: parent; visible: false; key: "LEADERBOARD.NO_BUDDY" }
    Column {
        id: unlinked
        anchors.centerIn: parent
        visible: false
        spacing: Theme.gap

        Picture { width: 440; height: 170; source: "games/invite" }
        BodyText { width: 440; key: "LEADERBOARD.LINK_ACCOUNT"; wrap: true; align: Text.AlignHCenter }
        TextButton { id: link; objectName: "LinkAccount"; anchors.horizontalCenter: parent.horizontalCenter; key: "LEADERBOARD.LINK_BUTTON"; icon: "icons/link" }
    }
    Item {
        id: board
        anchors.fill: parent
        visible: false

        Item {
            id: podium
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(root.width, 760)
            height: 216

            Picture { id: emblem; anchors.centerIn: parent; width: 300; height: 216; opacity: 0.5 }
            PodiumPlace { id: first; place: 1 }
            PodiumPlace { id: second; place: 2 }
            PodiumPlace { id: third; place: 3 }
        }
        ListPane {
            id: list
            objectName: "Places"
            anchors { fill: parent; topMargin: podium.height + 14 }
            rowSize: 66
            spacing: 6
            rowTemplate: LeaderboardItemPrefab {}
            settled: !root.isFillingPodium
            emptyKey: "LEADERBOARD.ONLY_PODIUM"
            emptyIcon: "icons/leaderboard"
        }
    }
}
