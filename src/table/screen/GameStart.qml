import QtQuick
import Tessel.Table
import Tessel.Ui

GameStart {
    objectName: "GameStart"
    anchors { centerIn: parent; verticalCenterOffset: -30 }
    width: 460
    height: contents.height + 2 * Theme.gapLarge
    startBtn: start
    operationParent: controls
    infoMessageText: message
    profileItems: [first, second, third, fourth]
    gameStartKeys: [
        LocalizationKeyForGameStart { state: "WAITING_PUBLIC_ROOM"; includePlayerCountParam: true; localizationKey: "GAME_START.WAITING" },
        LocalizationKeyForGameStart { state: "ROOM_CREATOR_WAITING_TO_PLAYERS"; includePlayerCountParam: true; localizationKey: "GAME_START.CREATOR_WAITING" },
        LocalizationKeyForGameStart { state: "PUBLIC_ROOM_READY"; localizationKey: "GAME_START.READY" },
        LocalizationKeyForGameStart { state: "PRIVATE_ROOM_READY"; localizationKey: "GAME_START.PRIVATE_READY" },
        LocalizationKeyForGameStart { state: "STARTING"; localizationKey: "GAME_START.STARTING" },
        LocalizationKeyForGameStart { state: "NOT_ROOM_CREATOR_WAITING_TO_PLAYERS"; localizationKey: "GAME_START.WAITING_FOR_CREATOR" }
    ]

    Panel { anchors.fill: parent; variant: "glass" }

    Column {
        id: contents

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gapLarge
        spacing: Theme.gap

        BodyText { id: message; objectName: "Message"; width: parent.width; fontSize: Theme.headingSize; wrap: true; align: Text.AlignHCenter }

        // In two columns, so that partners stand one above the other.
        Grid {
            objectName: "LineUp"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            spacing: Theme.gapSmall

            GameStartScoreBoardProfileItemPrefab { id: first }
            GameStartScoreBoardProfileItemPrefab { id: second }
            GameStartScoreBoardProfileItemPrefab { id: third }
            GameStartScoreBoardProfileItemPrefab { id: fourth }
        }

        Column {
            id: controls

            anchors.horizontalCenter: parent.horizontalCenter

            TextButton { id: start; objectName: "Start"; width: 220; key: "GAME_START.START"; icon: "icons/play"; tone: "green" }
        }
    }
}
