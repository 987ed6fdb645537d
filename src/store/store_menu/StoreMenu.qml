import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

StoreMenu {
    // It covers the whole screen, but a table that opens it must play on beneath.
    isPopup: true
    coversWindow: true
    backButtons: [frame.backButton]
    uiTabManager: tabs
    uiUpdater: UIUpdaterByState { states: [waiting, shelves, failed] }
    retryText: trouble.label
    retryBtn: retry

    ScreenFrame {
        id: frame
        titleKey: "STORE.TITLE"
        trailing: MenuHeaderPrefab { chipPath: "STORE_HEADER_CHIP_BTN"; tqmPath: "STORE_HEADER_TESSEL_MONEY_BTN" }

        Spinner { id: waiting; anchors.centerIn: parent }
        Column {
            id: failed
            anchors.centerIn: parent
            spacing: Theme.gapLarge
            visible: false

            EmptyNote { id: trouble; width: 480; icon: "icons/offline" }
            TextButton { id: retry; objectName: "Retry"; anchors.horizontalCenter: parent.horizontalCenter; key: "STORE.RETRY"; icon: "icons/refresh" }
        }
        Item {
            id: shelves
            anchors.fill: parent
            visible: false

            UITabManagerPrefab {
                id: tabs
                width: parent.width

                UITabArgPrefab { objectName: "ChipsTab"; key: "STORE.TAB.CHIP"; icon: "items/chip"; tabItem: chips }
                UITabArgPrefab { objectName: "MoneyTab"; key: "PRODUCT.TESSEL_MONEY"; icon: "items/money"; tabItem: money }
                UITabArgPrefab { objectName: "FeaturesTab"; key: "STORE.TAB.FEATURES"; icon: "items/crown"; tabItem: features }
                UITabArgPrefab { objectName: "OffersTab"; key: "STORE.TAB.OFFERS"; icon: "items/gift"; tabItem: offers }
            }
            Item {
                anchors { fill: parent; topMargin: Theme.touchSize + Theme.gapSmall }

                ChipPage { id: chips; anchors.fill: parent; visible: false }
                MoneyPage { id: money; anchors.fill: parent; visible: false }
                StorePremiumFeaturesTabPrefab { id: features; anchors.fill: parent; visible: false }
                StoreExclusiveOffersTabPrefab { id: offers; anchors.fill: parent; visible: false }
            }
        }
    }
}
