import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

// Wants a width of 500 or more.
CardPackSelectionTab {
    id: root
    objectName: "Packs"
    cardPackTemplate: CardPackSelectionItemPrefab { width: root.width }
    performedItemList: list
    exchangePopover: offer
    defaultPopoverPosition: list

    PerformedItemListPrefab { id: list; anchors.fill: parent }
    ExchangePopoverPrefab { id: offer }
}
