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
    gameStartKeys: ({
        WAITING_PUBLIC_ROOM: "GAME_START.WAITING",
        ROOM_CREATOR_WAITING_TO_PLAYERS: "GAME_START.CREATOR_WAITING",
        PUBLIC_ROOM_READY: "GAME_START.READY",
        PRIVATE_ROOM_READY: "GAME_START.PRIVATE_READY",
        STARTING: "GAME_START.STARTING",
        NOT_ROOM_CREATOR_WAITING_TO_PLAYERS: "GAME_START.WAITING_FOR_CREATOR"
    })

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
