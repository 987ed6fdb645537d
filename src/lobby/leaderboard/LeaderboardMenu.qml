import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

LeaderboardMenu {
    component Tab: UITabArgPrefab { implicitWidth: 120; implicitHeight: 68 }
    component TabClock: CaptionText {
        anchors { bottom: parent.bottom; bottomMargin: 3; horizontalCenter: parent.horizontalCenter }
        visible: false
        fontSize: 16
        color: parent.isOn ? Theme.ink : Theme.textMuted
    }

    isBackMenuSetable: true
    backButtons: [frame.backButton]
    leaderboard: view
    uiTabManager: tabs
    leftPanelScroll: tabScroll
    rulesBtnTrans: rules
    linkAccountButton: view.linkButton
    useCustomTime: true
    dailyTimeText: dailyClock
    specialTimeText: specialClock

    ScreenFrame {
        id: frame
        titleKey: "LOBBY.LEADERBOARD"
        trailing: [MenuHeaderPrefab { chipPath: "LEADERBOARD_HEADER_CHIP_BTN"; tqmPath: "LEADERBOARD_HEADER_TESSEL_MONEY_BTN" }]

        ScrollPane {
            id: tabScroll
            anchors { top: parent.top; bottom: period.top; bottomMargin: Theme.gapTiny }
            width: 204

            UITabManagerPrefab {
                id: tabs
                width: tabScroll.width
                vertical: true
                spacing: 2

                Tab { objectName: "Daily"; key: "LEADERBOARD.DAILY"; icon: "icons/clock"; TabClock { id: dailyClock } }
                Tab { objectName: "Weekly"; key: "LEADERBOARD.WEEKLY"; icon: "icons/calendar" }
                Tab { objectName: "Richest"; key: "LEADERBOARD.RICHEST"; icon: "icons/crown" }
                Tab { objectName: "Friends"; key: "LOBBY.BUDDIES"; icon: "icons/buddy" }
                Tab { objectName: "Special"; key: "LEADERBOARD.SPECIAL"; icon: "icons/star"; TabClock { id: specialClock } }
            }
        }
        Column {
            id: period
            anchors.bottom: parent.bottom
            width: tabScroll.width
            spacing: Theme.gapSmall

            TextButton { id: rules; objectName: "Rules"; width: parent.width; key: "LEADERBOARD.RULES"; icon: "icons/book"; fontSize: 20; tone: "turquoise" }
            Item {
                width: parent.width
                height: 104

                Panel { anchors.fill: parent; visible: timeLeft.visible; variant: "glass" }
                CaptionText { y: 10; width: parent.width; visible: timeLeft.visible; key: "LEADERBOARD.ENDS_IN"; align: Text.AlignHCenter }
                HeadingText { id: timeLeft; objectName: "TimeLeft"; y: 34; width: parent.width; visible: false; fontSize: 30; color: Theme.textGold; align: Text.AlignHCenter }
                CaptionText { id: day; y: 72; width: parent.width; opacity: timeLeft.visible ? 1 : 0; align: Text.AlignHCenter }
            }
        }
        LeaderboardView {
            id: view
            anchors { fill: parent; leftMargin: tabScroll.width + Theme.gap }
            leaderboardTypes: ["DAILY", "WEEKLY", "RICHY", "FRIENDLY", "SPECIAL"]
            typesWithTimer: ["DAILY", "WEEKLY", "SPECIAL"]
            emblems: ["effects/rays", "effects/rays", "effects/glow", "effects/glow", "effects/rays"]
            timerText: timeLeft
            dateText: day
            closableItemsWhenRequest: [tabs]
        }
    }
}
