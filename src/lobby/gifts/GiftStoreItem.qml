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
    Accessible.role: Accessible.RadioButton
    Accessible.name: price.text

    RowPanel { anchors.fill: parent; highlighted: item.isOn; pressed: item.pressed }
    Picture { id: picture; x: 20; y: 8; width: 92; height: 92 }
    Spinner { anchors.centerIn: picture; visible: !picture.hasSprite }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        spacing: 6

        Icon { size: 26; source: "items/chip" }
        BodyText { id: price; height: 26; bold: true; color: Theme.textGold }
    }
}
