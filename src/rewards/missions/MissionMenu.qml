import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

MissionMenu {
    objectName: "Missions"
    isBackMenuSetable: true
    backButtons: [frame.backButton]
    dailyMissionTimer: daily
    missionListTab: missions
    tabManager: tabs

    ScreenFrame {
        id: frame

        titleKey: "MISSION.TITLE"
        backdropSource: "room/backdrop_night"
        trailing: MenuHeaderPrefab { chipPath: "MISSIONS"; tqmPath: "MISSIONS" }

        UITabManagerPrefab {
            id: tabs

            width: 520
            lastIndexPlayerPrefKey: "missions_tab"

            UITabArgPrefab { objectName: "DailyTab"; key: "MISSION.TAB.DAILY"; icon: "icons/calendar" }
            UITabArgPrefab { objectName: "BeginnerTab"; key: "MISSION.TAB.BEGINNER"; icon: "icons/star" }
        }
        Row {
            anchors { right: parent.right; top: parent.top; topMargin: 12 }
            spacing: Theme.gapSmall
            visible: daily.isRunning

            Icon { size: 30; source: "icons/clock"; color: Theme.textGold }
            BodyText { key: "MISSION.ENDS_IN"; color: Theme.textMuted }
            BodyText { id: countdown; objectName: "Countdown"; color: Theme.textGold; bold: true }
        }
        TimedEventItem { id: daily; countDownText: countdown }
        MissionListTabPrefab { id: missions; anchors { fill: parent; topMargin: Theme.touchSize + Theme.gap } }
    }
}
