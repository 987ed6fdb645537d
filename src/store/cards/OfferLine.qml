import QtQuick
import Tessel.Store
import Tessel.Ui

// One kind of goods in an offer.
StoreItemElement {
    property alias icon: sign.source
    width: parent.width
    height: 44
    includeProductType: true
    groupItems: [ProductItemUI { valueText: amount }]

    Icon { id: sign; size: 42 }
    HeadingText { id: amount; anchors { fill: parent; leftMargin: 52 } key: "STORE.AMOUNT"; raised: true }
}
