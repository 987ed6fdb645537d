import QtQuick
import Tessel.Lobby
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

GameTableSettings {
    id: page

    // The name of the GAME_STATUSES.
    property string gameStatus
    // The name of the MAIN_GAME_TYPES; at a tile game no card is ever played for the player.
    property string mainGameType
    readonly property alias finishTutorialButton: finishTutorial

    component Way: TextButton { width: 196; tone: "walnut"; fontSize: Theme.bodySize }
    component Setting: SettingsToggleItemPrefab { width: parent.width; place: "game_table" }

    scrollRect: scroll
    settingsHelper: helper
    rewardsBtn: rewards
    playOnlineBtn: playOnline
    newGameBtn: newGame
    leaveGameBtn: leave
    socialBtn: social
    scoreboardBtn: scores

    SettingsMenuHelper { id: helper; settingsToggles: [sound, vibration, autoplay, battery, chat, emoji] }

    ScrollPane {
        id: scroll
        anchors { fill: parent; bottomMargin: ways.height + 20 }

        Column {
            width: scroll.width

            Setting { id: sound; serverSendName: "soundSetting"; key: "SETTINGS.SOUND"; icon: "icons/sound"; offIcon: "icons/sound_off" }
            Setting { id: vibration; serverSendName: "vibrationSetting"; key: "SETTINGS.VIBRATION"; icon: "icons/vibration" }
            Setting { id: autoplay; visible: page.mainGameType !== "OKEY"; serverSendName: "singleCardAutoplay"; key: "SETTINGS.AUTOPLAY"; icon: "icons/cards" }
            Setting { id: battery; serverSendName: "batterySave"; key: "SETTINGS.BATTERY_SAVE"; icon: "icons/bolt" }
            Setting { id: chat; visible: page.gameStatus === "ONLINE"; serverSendName: "showChat"; key: "SIDE_MENU.CHAT"; icon: "icons/chat" }
            Setting { id: emoji; visible: page.gameStatus === "ONLINE"; serverSendName: "showEmoji"; key: "SIDE_MENU.EMOJI"; icon: "icons/emoji" }
        }
    }

    Divider { y: ways.y - 12; width: parent.width }
    Grid {
        id: ways
        anchors.bottom: parent.bottom
        columns: 2
        spacing: Theme.gapSmall

        Way { id: scores; objectName: "Scores"; icon: "icons/list"; key: "SCOREBOARD.TITLE" }
        Way { id: social; objectName: "Social"; visible: page.gameStatus === "ONLINE"; icon: "icons/buddy"; key: "SIDE_MENU.SOCIAL" }
        Way { id: rewards; objectName: "Rewards"; visible: page.gameStatus === "ONLINE"; icon: "icons/gift"; key: "SIDE_MENU.REWARDS" }
        Way { id: newGame; objectName: "NewGame"; visible: page.gameStatus === "OFFLINE"; icon: "icons/refresh"; key: "GAMETABLE.NEW_GAME" }
        Way { id: playOnline; objectName: "PlayOnline"; visible: page.gameStatus === "OFFLINE"; icon: "icons/globe"; key: "GAMETABLE.PLAY_ONLINE"; tone: "green" }
        Way { id: leave; objectName: "Leave"; visible: page.gameStatus !== "TUTORIAL"; icon: "icons/exit"; key: "GAMETABLE.LEAVE"; tone: "coral" }
        Way { id: finishTutorial; objectName: "FinishTutorial"; visible: page.gameStatus === "TUTORIAL"; icon: "icons/exit"; key: "SIDE_MENU.FINISH_TUTORIAL"; tone: "coral" }
    }
}
