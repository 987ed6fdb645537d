import QtQuick
import Tessel.Lobby
import Tessel.Scene
import Tessel.Ui

GameFinishOffline {
    isPopup: true
    coverPanel: frame.panel
    win: won
    lose: lost
    place: rank
    newGameBtn: newGame
    playOnlineBtn: playOnline

    PopupFrame {
        id: frame
        panelWidth: 600
        panelHeight: 400
        closable: false
        titleKey: "GAME_RESULT.TITLE"

        Column {
            id: won
            objectName: "Won"
            width: parent.width
            spacing: Theme.gapSmall

            Picture { width: parent.width; height: 150; source: "items/cup" }
            TitleText { width: parent.width; key: "GAME_RESULT.WON" }
        }
        Column {
            id: lost
            objectName: "Lost"
            width: parent.width
            spacing: Theme.gapSmall

            CaptionText { width: parent.width; align: Text.AlignHCenter; key: "OFFLINE.YOUR_PLACE" }
            Panel {
                x: (parent.width - width) / 2
                width: 116
                height: 116
                radius: 58
                variant: "walnut"

                TitleText { id: rank; objectName: "Place"; anchors.fill: parent; fontSize: Theme.displaySize }
            }
            TitleText { width: parent.width; key: "GAME_RESULT.LOST" }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            TextButton { id: newGame; objectName: "NewGame"; width: 260; icon: "icons/refresh"; key: "GAMETABLE.NEW_GAME" }
            TextButton { id: playOnline; objectName: "PlayOnline"; width: 260; icon: "icons/globe"; key: "GAMETABLE.PLAY_ONLINE"; tone: "green" }
        }
    }
}
