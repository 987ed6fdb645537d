import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

InHouseAd {
    anchors.fill: parent
    adParent: frame
    closeBtn: frame.closeButton

    PopupFrame {
        id: frame
        objectName: "InHouseAd"
        visible: false
        titleKey: "IN_HOUSE_AD.TITLE"
    }
}
