import QtQuick
import Tessel.Lobby
import Tessel.Scene
import Tessel.Ui

GiftStoreItem {
    id: item

    objectName: "GiftItem"
    width: 132
    height: 142
    priceText: price
    icon: picture
    uiUpdater: UIUpdaterByState { states: [waiting, null, retry] }
    retryButton: retry
    Accessible.role: Accessible.RadioButton
    Accessible.name: price.text

    RowPanel { anchors.fill: parent; highlighted: item.isOn; pressed: item.pressed }
    Picture { id: picture; x: 20; y: 8; width: 92; height: 92 }
    Spinner { id: waiting; objectName: "Waiting"; anchors.centerIn: picture; visible: false }
    IconButton { id: retry; objectName: "Retry"; anchors.centerIn: picture; visible: false; flat: true; icon: "icons/refresh"; key: "GIFT_STORE.LOAD_AGAIN" }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        spacing: 6

        Icon { size: 26; source: "items/chip" }
        BodyText { id: price; height: 26; bold: true; color: Theme.textGold }
    }
}
