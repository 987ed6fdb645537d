import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// The bet board: tabs and the stake at the left, the matches at the right.
FootballBetsMenu {
    id: root

    objectName: "FootballBets"
    backButtons: [back]
    machineState: UIUpdaterByState { states: [loading, board, closed, unanswered]; unansweredState: 3 }
    retryButton: unanswered.button
    headerCanvasGroup: header
    chipText: chips
    chipUpdateText: chipDelta
    chipUpdateAnimator: chipMotion
    infinityScrollView: matches
    uiTabManager: tabs
    footballMatchesState: UIUpdaterByState { states: [noMatch, matches] }
    yesterdayGivenRewardText: yesterday
    footballMatchesCanvasGroup: listArea
    betController: stake
    leftPanelScroll: sideScroll
    leaderboardBtn: leaders

    Backdrop { source: "room/backdrop" }
    Spinner { id: loading; anchors.centerIn: parent }
    UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "MINI_GAMES.NO_ANSWER" }
    EmptyNote { id: closed; anchors.centerIn: parent; visible: false; key: "MINI_GAMES.CLOSED"; icon: "icons/lock" }

    Item {
        id: board
        anchors { fill: parent; margins: Theme.gap; topMargin: Theme.barHeight + Theme.gap }
        visible: false

        ScrollPane {
            id: sideScroll
            anchors { top: parent.top; bottom: stakePanel.top; bottomMargin: Theme.gapSmall }
            width: Math.min(236, root.width * 0.22)

            UITabManagerPrefab {
                id: tabs
                width: sideScroll.width
                vertical: true
                spacing: 2
                lastIndexPlayerPrefKey: "football_bets_tab"

                UITabArgPrefab { objectName: "TopMatches"; key: "FOOTBALL_BETS.TAB.TOP_MATCHES"; icon: "icons/fire"; implicitHeight: 64 }
                UITabArgPrefab { objectName: "TopBets"; key: "FOOTBALL_BETS.TAB.TOP_BETS"; icon: "icons/trophy"; implicitHeight: 64 }
                UITabArgPrefab { objectName: "TodayMatches"; key: "FOOTBALL_BETS.TAB.TODAY"; icon: "icons/calendar"; implicitHeight: 64 }
                UITabArgPrefab { objectName: "MyBets"; key: "FOOTBALL_BETS.TAB.MY_BETS"; icon: "icons/ticket"; implicitHeight: 64 }
            }
        }
        Item {
            id: stakePanel
            anchors.bottom: parent.bottom
            width: sideScroll.width
            height: 190

            Panel { anchors.fill: parent; variant: "glass" }
            Column {
                anchors { fill: parent; margins: Theme.gapSmall }
                spacing: 2

                CaptionText { width: parent.width; key: "FOOTBALL_BETS.YESTERDAY"; align: Text.AlignHCenter; color: Theme.textMuted; wrap: true; maxLines: 2 }
                HeadingText { id: yesterday; objectName: "Yesterday"; width: parent.width; align: Text.AlignHCenter; color: Theme.textGold }
                Item { width: 1; height: Theme.gapSmall }
                CaptionText { width: parent.width; key: "FOOTBALL_BETS.STAKE"; align: Text.AlignHCenter; color: Theme.textMuted }
                BetControllerPrefab { id: stake; width: parent.width }
            }
        }
        SceneNode {
            id: listArea
            anchors { fill: parent; leftMargin: sideScroll.width + Theme.gap }

            // The column names sit on dark grass, the pitch's lines only faint under them, as on the rows below.
            Plate { anchors.fill: turf; radius: Theme.radius; color: Theme.feltDark; edgeWidth: 1; edgeColor: Theme.hairline }
            Picture { id: turf; width: parent.width; height: 64; source: "football/pitch"; preserveAspect: false; opacity: 0.25 }
            Row {
                anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: turf.verticalCenter }
                spacing: Theme.gapSmall

                Repeater {
                    model: ["FOOTBALL_BETS.HOME", "FOOTBALL_BETS.DRAW", "FOOTBALL_BETS.AWAY"]
                    CaptionText { width: Math.min(112, (listArea.width * 0.46 - 2 * Theme.gapSmall) / 3); key: modelData; align: Text.AlignHCenter; bold: true; raised: true; shrink: true }
                }
            }
            CaptionText { x: Theme.gap; anchors.verticalCenter: turf.verticalCenter; key: "FOOTBALL_BETS.MATCH"; bold: true; raised: true }
            ListPane {
                id: matches
                objectName: "Matches"
                anchors { fill: parent; topMargin: turf.height + Theme.gapSmall }
                spacing: 6
                rowTemplate: FootballBetItemPrefab {}
            }
            EmptyNote {
                id: noMatch
                anchors { centerIn: parent; verticalCenterOffset: turf.height / 2 }
                visible: false
                key: "FOOTBALL_BETS.NO_MATCH"
                icon: "items/football"
            }
        }
    }

    TitleBar { id: bar }
    SceneNode {
        id: header
        anchors.fill: bar

        IconButton { id: back; objectName: "Back"; x: Theme.gap; y: 7; icon: "icons/back"; key: "BACK"; tone: "brass" }
        TitleText {
            anchors { left: back.right; right: tools.left; margins: Theme.gap; verticalCenter: back.verticalCenter }
            key: "LOBBY.FOOTBALL"
            align: Text.AlignLeft
        }
        Row {
            id: tools
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: back.verticalCenter }
            spacing: Theme.gapSmall

            IconButton { id: leaders; objectName: "Leaderboard"; icon: "icons/leaderboard"; key: "MINI_GAMES.LEADERBOARD"; tone: "plum" }
            MenuHeaderPrefab { chipPath: "FOOTBALL_BETS_CHIP_BTN"; tqmPath: "FOOTBALL_BETS_TESSEL_MONEY_BTN" }
        }
        // The balance lives in the header; the game itself counts none.
        Label { id: chips; visible: false }
        Label { id: chipDelta; visible: false }
    }
    ClipAnimator {
        id: chipMotion
        defaultClip: "Idle"
        Clip { name: "Idle" }
        Clip {
            name: "Play"; trigger: "Play"; seconds: 1.2; next: "Idle"
            Track { target: chipDelta; name: "opacity"; values: [0, 1, 1, 0] }
        }
    }
}
