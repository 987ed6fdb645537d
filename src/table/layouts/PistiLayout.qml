import QtQuick
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

// From the bottom up: the deck on the felt, the cards, and the bluff menus.
PistiInspectorElements {
    id: table

    component DeckCard: CardFace { width: 70; height: 92; preserveAspect: false }

    anchors.fill: parent
    cardsDefaultParent: cards
    dealCardCreatePivot: hand
    groundPlacement: ground
    openCardPlacement: reveal
    dealTableDeckPlacement: deckPlace
    canMakeBluffMenu: bluffSwitch
    responseBluffPopover: bluffAnswer
    gameInputControl: input
    cardArgs: CardArgs { maxDistance: 104; radiusMultiplier: 1.6 }
    groundBlast: blast
    deckCountGO: deck
    deckCountText: cardsLeft
    deckImagesOnTable: [bottomCard, middleCard, topCard]

    PistiInputControl { id: input; componentEnabled: false; bluffAnswers: bluffAnswer }

    GamePlacement { id: hand; anchoredPosition: Qt.point(0, 98 - table.height / 2) }
    GamePlacement { id: ground; anchoredPosition: Qt.point(0, 24) }
    // Right of the middle, so that the closed cards, shown side by side, keep off the deck.
    GamePlacement { id: reveal; anchoredPosition: Qt.point(44, 50) }
    GamePlacement { id: deckPlace; anchoredPosition: Qt.point(-190, 30); scale: 0.66 }

    SceneNode {
        id: deck

        objectName: "TableDeck"
        anchoredPosition: Qt.point(-190, 30)
        width: 70
        height: 92
        visible: false

        DeckCard { id: bottomCard; y: 8 }
        DeckCard { id: middleCard; y: 4 }
        DeckCard { id: topCard }

        Panel {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 14 }
            width: 52
            height: 28
            radius: 14
            variant: "glass"

            BodyText { id: cardsLeft; anchors.centerIn: parent; bold: true; fontSize: Theme.captionSize }
        }
    }

    ParticleEmitter {
        id: blast

        anchoredPosition: Qt.point(0, 24)
        width: 80
        height: 80
        sprites: ["effects/sparkle", "effects/confetti"]
        colors: [Theme.brassLight, Theme.brass, Theme.ivory]
        burst: 36
        speed: 380
        lifeSeconds: 0.9
    }

    Item { id: cards; objectName: "Cards"; anchors.fill: parent }

    CanMakeBluffMenuPrefab { id: bluffSwitch; anchoredPosition: Qt.point(190, -62) }
    ResponseBluffMenuPrefab { id: bluffAnswer; anchoredPosition: Qt.point(0, -90) }
}
