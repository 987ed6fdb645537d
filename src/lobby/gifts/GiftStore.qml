import QtQuick
import Tessel.Lobby
import Tessel.Scene
import Tessel.Ui

GiftStore {
    component Action: TextButton { width: 280 }

    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, frame.dimmer]
    itemTemplate: GiftStoreItemPrefab {}
    sendOneBtn: sendOne
    sendAllBtn: sendAll
    iapOneBtn: buyForOne
    iapAllBtn: buyForAll
    giftTab: tabs
    giftsToggleGroup: gifts
    peformedItemList: list

    PopupFrame {
        id: frame
        panelWidth: 740
        panelHeight: 548
        titleKey: "GIFT_STORE.TITLE"

        UIToggleGroupControl {
            id: tabs

            Row {
                spacing: Theme.gapSmall

                TabToggle { objectName: "Popular"; width: 342; icon: "icons/fire"; key: "GIFT_STORE.POPULAR" }
                TabToggle { objectName: "All"; width: 342; icon: "icons/gift"; key: "GIFT_STORE.ALL" }
            }
        }

        UIToggleGroupControl {
            id: gifts
            anchors { fill: parent; topMargin: 68; bottomMargin: 74 }
            holder: shelf

            PerformedItemList {
                id: list
                anchors.fill: parent
                scrollRect: scroll
                contentRectTransform: shelf
                refreshTreshold: Qt.point(0.9, 0.1)
                pageItemCount: 20

                ScrollPane { id: scroll; anchors.fill: parent; Grid { id: shelf; columns: 5; spacing: Theme.gapSmall } }
                EmptyNote { anchors.centerIn: parent; visible: shelf.children.length === 0; icon: "icons/gift"; key: "GIFT_STORE.EMPTY" }
            }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            Action { id: sendAll; objectName: "SendAll"; icon: "icons/team"; key: "GIFT_STORE.SEND_ALL"; tone: "turquoise" }
            Action { id: buyForAll; objectName: "BuyForAll"; icon: "items/chip"; key: "GIFT_STORE.BUY_FOR_ALL" }
            Action { id: sendOne; objectName: "Send"; icon: "icons/send"; key: "GIFT_STORE.SEND"; tone: "green" }
            Action { id: buyForOne; objectName: "BuyForOne"; icon: "items/chip"; key: "GIFT_STORE.BUY" }
        }
    }
}
