import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Store
import Tessel.Lobby

// An offer beside the tournament: its picture above the button that buys it.
KnockoutStoreItem {
    id: root

    width: 220
    height: 260
    storeItem: card
    giftImage: art
    defaultSprite: "items/gift"

    StoreItem {
        id: card
        anchors.fill: parent
        purchaseBtn: buy
        priceText: buy.label

        Panel { anchors.fill: parent; variant: "felt" }
        GifImagePrefab { id: art; objectName: "Picture"; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 150; height: 140 }
        TextButton { id: buy; objectName: "Buy"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap } tone: "green" }
    }
}
