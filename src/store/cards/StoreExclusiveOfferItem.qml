import QtQuick
import Tessel.Store
import Tessel.Ui

StoreExclusiveOfferItem {
    popupParent: holder
    uiUpdater: UIUpdaterByState { states: [waiting, holder, ended] }

    Spinner { id: waiting; anchors.centerIn: parent }
    Item { id: holder; anchors.fill: parent }
    EmptyNote { id: ended; anchors.centerIn: parent; visible: false; key: "STORE.OFFER_ENDED"; icon: "features/timer" }
}
