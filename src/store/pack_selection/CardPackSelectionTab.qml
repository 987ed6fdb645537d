import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

CardPackSelectionTab {
    id: root
    // What the offer of a pack covers.
    property Item overlay: root
    objectName: "Packs"
    cardPackTemplate: CardPackSelectionItemPrefab { width: root.width }
    performedItemList: list
    exchangePopover: offer
    defaultPopoverPosition: list

    PerformedItemListPrefab { id: list; anchors.fill: parent }
    ExchangePopoverPrefab { id: offer; parent: root.overlay; z: 1 }
}
