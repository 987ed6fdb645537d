import QtQuick
import Tessel.Okey
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

// The stack on the left, with its count, and the indicator on the right. A finishing tile is dropped on either.
OkeyMiddlePanel {
    readonly property alias touchArea: well
    readonly property alias stack: topTile
    readonly property alias indicator: shownTile
    readonly property alias counter: count
    readonly property alias drawGlow: glow
    // Raises what it shows above where the game puts it, for a table that moves it with its neighbours.
    property real lift: 0

    component TileFace: CardFace { y: 5; width: 50; height: 68; resolution: 1.4 }

    width: 122
    height: 78
    visible: false

    Plate {
        id: well

        objectName: "Stack"
        y: -parent.lift / parent.scale
        width: parent.width
        height: parent.height
        touchable: true
        tag: "Stack"
        radius: Theme.radiusSmall
        color: Theme.shade
        edgeColor: Theme.hairline
        edgeWidth: 1.5

        Item {
            x: 3
            y: 2
            width: 56
            height: 74

            HintGlow { id: glow }
        }

        TileFace {
            id: topTile

            x: 6

            Plate { anchors.centerIn: parent; width: 38; height: 28; radius: 14; color: Theme.walnutDark }
            BodyText { id: count; objectName: "DeckSize"; anchors.centerIn: parent; bold: true }
        }

        TileFace { id: shownTile; objectName: "Indicator"; x: 66 }
    }
}
