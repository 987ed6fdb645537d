import QtQuick
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

CardActor {
    id: card

    objectName: "Card"
    cardImage: face
    loadingObj: spinner
    newIndicator: newMark
    selectCardDurationTime: 0.16

    configs: [
        ConfigByGame { games: ["BATAK", "PISTI"]; size: Qt.size(106, 148); selectedYMoveAmount: 36 },
        ConfigByGame { games: ["OKEY"]; size: Qt.size(50, 68); selectedYMoveAmount: 10 }
    ]
    highlightColors: [
        CardHighlight { colorName: "DEFAULT" },
        CardHighlight { colorName: "NON_PLAYABLE"; backColor: Qt.darker(Theme.silver, 1.2) },
        CardHighlight { colorName: "SWAP_NEW"; markColor: Theme.green; iconState: "MARK_ICON" },
        CardHighlight { colorName: "SWAP_SAME"; markColor: Theme.amber; iconState: "MARK_ICON" },
        CardHighlight { colorName: "BLUFF"; markColor: Theme.coral; filterColor: Qt.alpha(Theme.coral, 0.3) },
        CardHighlight { colorName: "MELD"; markColor: Theme.turquoise; iconState: "MELD_ICON" }
    ]

    CardFace {
        id: face

        anchors.fill: parent
        resolution: 1.15

        Plate {
            anchors.fill: parent
            visible: card.filterColor.a > 0 || card.markColor.a > 0
            radius: card.width * 0.08
            color: card.filterColor
            edgeColor: card.markColor
            edgeWidth: 3
        }

        // Below the corner index, which a fanned hand leaves uncovered.
        Icon {
            x: 5
            y: card.height * 0.44
            size: 24
            visible: card.iconState === "MARK_ICON"
            source: "icons/swap"
            color: card.markColor
        }

        // In the corner, clear of the sign that tells a tile's colour.
        Plate {
            anchors { left: parent.left; bottom: parent.bottom }
            width: 18
            height: 18
            visible: card.iconState === "MELD_ICON"
            radius: 5
            color: card.markColor

            Icon { anchors.centerIn: parent; size: 14; source: "icons/plus" }
        }

        Icon { id: newMark; objectName: "NewMark"; x: card.width - 17; y: -5; size: 22; visible: false; source: "items/star" }
        Spinner { id: spinner; anchors.centerIn: parent; size: card.width * 0.7; visible: false }
    }
}
