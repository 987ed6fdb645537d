import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import Tessel.Rewards

// The ranking of one mini game, over the game's own screen.
MiniGamesLeaderboardMenu {
    component GameHeading: Column {
        property alias art: picture.source
        property alias key: name.key

        width: side.width
        visible: false
        spacing: Theme.gapSmall

        Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 208; height: 160 }
        HeadingText { id: name; width: parent.width; align: Text.AlignHCenter }
    }

    objectName: "MiniGamesLeaderboard"
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, frame.dimmer]
    leaderboard: view
    updater: UIUpdaterByState { states: [null, null, null, null, slots, scratch, null, football, horses] }
    titleUpdater: UIUpdaterByState { states: [timerPanel, datePanel] }
    defaultTitleState: "TIMER"
    leaderboardTypesByTitleState: [LeaderboardByState { leaderboardType: "FOOTBALL_BETS_YESTERDAY"; titleState: "DATE" }]

    PopupFrame {
        id: frame

        titleKey: "MINI_GAMES.LEADERBOARD"
        panelWidth: 940
        panelHeight: 620
        padding: Theme.gap

        Item {
            id: side

            width: 224
            height: parent.height

            GameHeading { id: slots; art: "games/slot_machine"; key: "LOBBY.SLOT_MACHINE" }
            GameHeading { id: scratch; art: "games/scratch"; key: "LOBBY.SCRATCH" }
            GameHeading { id: football; art: "games/football"; key: "LOBBY.FOOTBALL" }
            GameHeading { id: horses; art: "games/horse_race"; key: "LOBBY.HORSE_RACE" }

            Item {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 112

                Panel { anchors.fill: parent; variant: "glass" }
                Column {
                    id: timerPanel
                    anchors.centerIn: parent
                    width: parent.width
                    visible: false
                    spacing: Theme.gapTiny

                    CaptionText { width: parent.width; visible: timeLeft.visible; key: "LEADERBOARD.ENDS_IN"; align: Text.AlignHCenter }
                    HeadingText { id: timeLeft; objectName: "TimeLeft"; width: parent.width; visible: false; fontSize: 30; color: Theme.textGold; align: Text.AlignHCenter }
                }
                Column {
                    id: datePanel
                    anchors.centerIn: parent
                    width: parent.width
                    visible: false
                    spacing: Theme.gapTiny

                    CaptionText { width: parent.width; key: "MINI_GAMES.LEADERBOARD.YESTERDAY"; align: Text.AlignHCenter }
                    HeadingText { id: day; objectName: "Day"; width: parent.width; fontSize: 28; color: Theme.textGold; align: Text.AlignHCenter }
                }
            }
        }
        LeaderboardView {
            id: view
            anchors { fill: parent; leftMargin: side.width + Theme.gap }
            leaderboardTypes: ["SLOT_MACHINE", "SCRATCH_N_WIN", "FOOTBALL_BETS_YESTERDAY", "HORSE_RACE"]
            typesWithTimer: ["SLOT_MACHINE", "SCRATCH_N_WIN", "HORSE_RACE"]
            emblems: ["effects/rays", "effects/glow", "effects/rays", "effects/glow"]
            timerText: timeLeft
            dateText: day
        }
    }
}
