import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

GameSelectionPopover {
    id: root

    readonly property alias spadesPublicButton: spadesPublic
    readonly property alias spadesPrivateButton: spadesPrivate

    component Game: MainMenuGamePlayBtn {
        id: game

        property string art
        property alias variant: look.variant

        objectName: "Choice_" + gameType
        width: (parent.width - 3 * parent.spacing) / 4
        height: (parent.height - 2 * parent.spacing) / 3
        quickPlayButtons: [tile]

        Button {
            id: tile
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: look.label.text

            TileLook { id: look; key: game.nameKey; art: "games/" + game.art; pressed: tile.pressed }
        }
    }

    visible: false
    parentTransForGameSelectionBtn: buttonPlace

    Item { id: buttonPlace; width: 96; height: Theme.touchSize }
    TitleText { x: 112; width: spades.x - x; height: Theme.touchSize; key: "LOBBY.ALL_GAMES"; align: Text.AlignLeft }
    Row {
        id: spades
        anchors.right: parent.right
        spacing: Theme.gapSmall

        TextButton { id: spadesPublic; objectName: "SpadesPublic"; height: Theme.touchSize; key: "LOBBY.SPADES_PUBLIC"; icon: "icons/spades"; fontSize: 20; tone: "walnut" }
        TextButton { id: spadesPrivate; objectName: "SpadesPrivate"; height: Theme.touchSize; key: "LOBBY.SPADES_PRIVATE"; icon: "icons/key"; fontSize: 20; tone: "walnut" }
    }
    Grid {
        anchors { fill: parent; topMargin: Theme.touchSize + 10; bottomMargin: 4 }
        columns: 4
        spacing: 10

        Game { gameType: "BIDDING"; art: "batak_bidding"; variant: "coral" }
        Game { gameType: "PAIRED"; art: "batak_paired"; variant: "coral" }
        Game { gameType: "SOLO"; art: "batak_solo"; variant: "coral" }
        Game { gameType: "DISCARD"; art: "batak_discard"; variant: "coral" }
        Game { gameType: "GAME358"; art: "batak_358"; variant: "coral" }
        Game { gameType: "SPADES"; art: "spades"; variant: "cobalt" }
        Game { gameType: "OKEY_CLASSIC"; art: "okey"; variant: "turquoise" }
        Game { gameType: "OKEY_101"; art: "okey_101"; variant: "turquoise" }
        Game { gameType: "PISTI_SOLO_CLASSIC"; art: "pisti"; variant: "plum" }
        Game { gameType: "PISTI_SOLO_BLUFF"; art: "pisti_bluff"; variant: "plum" }
        Game { gameType: "PISTI_PAIRED_CLASSIC"; art: "pisti_paired"; variant: "plum" }
        Game { gameType: "PISTI_PAIRED_BLUFF"; art: "pisti_bluff"; variant: "plum" }
    }
}
