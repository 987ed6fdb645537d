import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

// A pile of chips or of tessel money.
StoreChipItem {
    id: root
    property string currency: "CHIP"
    property string pile: "items/chips_"
    height: 228
    purchaseBtn: buy
    priceText: buy.label
    elements: [total]
    discountArgs: discount
    advantage: more
    tagStates: tags.updater
    gifImage: art
    defaultIcons: [1, 2, 3, 4, 5, 6].map(size => pile + size)
    itemParent: bonuses
    itemTemplate: ProductItemComponentPrefab { inline: true; width: 116; height: 32 }

    Panel { anchors { fill: parent; topMargin: 14 } variant: root.isTagged ? "plum" : "felt"; shadowed: false }
    // The pile makes room for a struck-through price above the button, and shrinks with a shorter card.
    GifImagePrefab { id: art; anchors.horizontalCenter: parent.horizontalCenter; y: 52; width: height * 130 / 112; height: Math.min(discount.visible ? 80 : 112, (discount.visible ? discount.y : buy.y) - y) }
    StoreItemElement {
        id: total
        y: 29
        width: parent.width
        height: 34
        productType: root.currency
        includeDollarIcon: true
        groupItems: [ProductItemUI { valueText: amount }]

        TitleText { id: amount; anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall } key: "STORE.AMOUNT"; fontSize: 28 }
    }
    AdvantageTag { id: more; x: root.width - width - 4; y: 62 }
    Column { id: bonuses; x: 6; y: 64 }
    DiscountTag { id: discount; anchors { horizontalCenter: parent.horizontalCenter; bottom: buy.top; bottomMargin: 2 } }
    TextButton { id: buy; objectName: "Buy"; x: 10; y: root.height - height - Theme.gapSmall; width: root.width - 2 * x; height: Theme.touchSize; tone: "green" }
    ProductTags { id: tags; x: root.width / 2; y: 14 }
}
