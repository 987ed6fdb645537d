import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

StoreExclusiveOffersTab {
    id: root
    uiUpdater: UIUpdaterByState { states: [null, pager, nothing] }
    offerTemplate: StoreExclusiveOfferItemPrefab { width: pager.width; height: pager.height }
    scrollPaging: pager
    previousBtn: backward
    nextBtn: forward

    EmptyNote { id: nothing; anchors.centerIn: parent; visible: false; key: "STORE.NO_OFFER" }
    ScrollPagingPrefab { id: pager; anchors.fill: parent }
    IconButton { id: backward; objectName: "PreviousOffer"; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; visible: root.offerCount > 1; icon: "icons/left"; key: "STORE.PREVIOUS_OFFER"; tone: "brass" }
    IconButton { id: forward; objectName: "NextOffer"; x: root.width - width - Theme.gap; anchors.verticalCenter: parent.verticalCenter; visible: root.offerCount > 1; icon: "icons/right"; key: "STORE.NEXT_OFFER"; tone: "brass" }
}
