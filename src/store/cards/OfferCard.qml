import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

// A bundle: its picture at the left, its goods and its price at the right.
StoreCountableItem {
    id: root
    purchaseBtn: buy
    priceText: buy.label
    elements: goods.children
    discountArgs: discount
    advantage: more
    tagStates: tags.updater
    gifImage: art
    defaultIcons: ["items/chest_gold_open"]

    Icon { anchors.centerIn: art; size: art.width * 1.15; source: "effects/rays"; color: Theme.brassLight; opacity: 0.45 }
    GifImagePrefab { id: art; anchors.verticalCenter: parent.verticalCenter; width: root.width * 0.42; height: width }
    AdvantageTag { id: more; x: art.width - width; y: art.y + Theme.gap }
    ProductTags { id: tags; x: art.width / 2; y: art.y + art.height - Theme.gapSmall }
    Item {
        anchors { left: buy.left; right: parent.right; top: parent.top; bottom: discount.top }

        Column {
            id: goods
            anchors.centerIn: parent
            width: parent.width
            scale: Math.min(1, parent.height / Math.max(1, height))

            OfferLine { productType: "CHIP"; icon: "items/chip" }
            OfferLine { productType: "TESSEL_MONEY"; icon: "items/money" }
            OfferLine { productType: "REMOVE_ADS"; icon: "features/remove_ads" }
            OfferLine { productType: "IAP_FORTUNE_WHEEL"; icon: "games/wheel" }
            OfferLine { productType: "KNOCKOUT_HEALTH"; icon: "items/life" }
            OfferLine { productType: "MEGAPHONE"; icon: "items/megaphone" }
            OfferLine { productType: "PRIVATE_TABLE"; icon: "features/private_table" }
            OfferLine { productType: "ADD_BUDDY"; icon: "features/add_buddy" }
            OfferLine { productType: "WHO_VIEW"; icon: "features/who_viewed" }
            OfferLine { productType: "DISCOVERY"; icon: "features/discovery" }
        }
    }
    DiscountTag { id: discount; anchors { horizontalCenter: buy.horizontalCenter; bottom: buy.top; bottomMargin: Theme.gapTiny } }
    TextButton { id: buy; objectName: "Buy"; anchors { right: parent.right; bottom: parent.bottom } width: root.width * 0.53; height: 68; tone: "green"; fontSize: 28 }
}
