import QtQuick
import Tessel.Table
import Tessel.Ui

// What every family's table has: the four places around it, and the room for the hand.
GameInspectorElements {
    id: table

    anchors.fill: parent
    allPlayers: [near, right, far, left]
    playersByCount: [
        PlayersByCount { allPlayersArrayIndex: [0, 2] },
        PlayersByCount { allPlayersArrayIndex: [0, 1, 3] },
        PlayersByCount { allPlayersArrayIndex: [0, 1, 2, 3] }
    ]
    seatColors: [
        PlayerColor { colorName: "BLUE"; color: Theme.cobalt },
        PlayerColor { colorName: "RED"; color: Theme.coral },
        PlayerColor { colorName: "CYAN"; color: Theme.turquoise },
        PlayerColor { colorName: "YELLOW"; color: Theme.amber }
    ]
    emptySeatColor: PlayerColor { colorName: "GREEN"; color: Theme.feltLight }
    sortRect: handRoom
    turnItem: CardActorPrefab {}

    // Between my seat in one corner and the chat in the other.
    Item { id: handRoom; width: Math.min((table.width - 430) / 0.82, 1100) }

    PlayerActorPrefab { id: near; objectName: "SeatNear"; side: "near" }
    PlayerActorPrefab { id: right; objectName: "SeatRight"; side: "right" }
    PlayerActorPrefab { id: far; objectName: "SeatFar"; side: "far" }
    PlayerActorPrefab { id: left; objectName: "SeatLeft"; side: "left" }
}
