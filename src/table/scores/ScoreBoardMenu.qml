import QtQuick
import Tessel.Lobby
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

ScoreBoardMenu {
    id: menu

    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, frame.dimmer]

    PopupFrame {
        id: frame
        panelWidth: 740
        panelHeight: 608
        padding: 20
        titleKey: "SCOREBOARD.TITLE"

        UITabManagerPrefab {
            id: tabs
            width: parent.width
            // Without a server there is only one page.
            height: menu.isOnline ? 62 : 0
            clip: true
            setIndexOnEnable: true

            UITabArgPrefab { objectName: "ScoresTab"; key: "SCOREBOARD.THIS_GAME"; icon: "icons/list"; tabItem: scores }
            UITabArgPrefab { objectName: "LeadersTab"; key: "SCOREBOARD.LEADERS"; icon: "icons/leaderboard"; tabItem: leaders }
        }
        ScoreBoardTabPrefab { id: scores; anchors { fill: parent; topMargin: tabs.height + Theme.gapTiny } }
        LeaderboardTab {
            id: leaders
            anchors.fill: scores
            leaderboard: board

            LeaderboardView { id: board; anchors.fill: parent; leaderboardTypes: ["DAILY"]; emblems: ["effects/rays"] }
        }
    }
}
