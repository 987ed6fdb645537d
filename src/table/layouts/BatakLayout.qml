import QtQuick
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

// From the bottom up: what lies on the felt, the cards, the popovers, and the hand while a popover is open.
BatakInspectorElements {
    id: table

    // The trump and the buried cards rest beside the widest choice panel, the card swap's, whose half is 273 wide.
    readonly property real besideTheChoices: Math.max(table.width * 0.235, 318)

    anchors.fill: parent
    // Beneath the seats, so that what a seat says stays readable above an open choice panel.
    z: -1
    cardsDefaultParent: cards
    cardParentTopOfPopover: raisedCards
    digInCardBottomParent: buriedCards
    dealCardCreatePivot: hand
    diggingCardPlacement: digIn
    bidSelection: bids
    bidBlindNilSelection: blindNil
    suitSelection: suits
    digInCardSelectionPopover: digInPicker
    swapCardSelectionPopover: swapPicker
    swapCardExchangePopover: swapExchange
    swapCardChangeAmountPopover: swapChange
    gameInputControl: input
    cardArgs: CardArgs {}
    trumpAnimator: trump.animator
    trumpLeftImage: trump.leftImage
    trumpRightImage: trump.rightImage
    trumpImages: ["suits/clubs", "suits/hearts", "suits/spades", "suits/diamonds"]

    BatakInputControl { id: input; componentEnabled: false; digInPopover: digInPicker; swapPopover: swapPicker }

    GamePlacement { id: hand; anchoredPosition: Qt.point(0, 90 - table.height / 2) }
    GamePlacement { id: digIn; anchoredPosition: Qt.point(-table.besideTheChoices, -84); scale: 0.55; rotation: -8 }

    TrumpSign { id: trump; restingPlace: Qt.point(table.besideTheChoices, -84) }

    Item { id: buriedCards; objectName: "BuriedCards"; anchors.fill: parent }
    Item { id: cards; objectName: "Cards"; anchors.fill: parent }

    BidSelectionPrefab { id: bids }
    BidBlindNilSelectionPrefab { id: blindNil }
    SuitSelectionPrefab { id: suits }
    DiginCardSelectionPopoverPrefab { id: digInPicker }
    SwapCardChangeAmountPopoverPrefab { id: swapChange }
    SwapCardSelectionPopoverPrefab { id: swapPicker }
    SwapCardExchangePopoverPrefab { id: swapExchange }

    Item { id: raisedCards; objectName: "RaisedCards"; anchors.fill: parent }
}
