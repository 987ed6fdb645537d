import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

GiftItemController {
    objectName: "SeatGift"
    width: 48
    height: 48
    anchorPoint: Qt.point(0.5, 0.5)
    picture: image
    openButton: open

    Button {
        id: open

        objectName: "Open"
        anchors.fill: parent
        Accessible.name: "gift"

        Picture { id: image; anchors.fill: parent }
    }
}
