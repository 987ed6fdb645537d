import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

InHouseAd {
    anchors.fill: parent
    adParent: frame
    closeBtn: frame.closeButton
    storeItem: card
    exchangeButtonGroup: buttons
    exchangeParent: feature
    featureIcon: sign
    featureText: pitch

    PopupFrame {
        id: frame
        objectName: "InHouseAd"
        visible: false
        titleKey: "IN_HOUSE_AD.TITLE"
        variant: "cobalt"
        panelWidth: 680
        panelHeight: 430

        OfferCard { id: card; anchors.fill: parent }
        Item {
            id: feature
            anchors.fill: parent

            Icon { id: sign; anchors.horizontalCenter: parent.horizontalCenter; size: 130 }
            HeadingText { id: pitch; y: 136; width: parent.width; height: 76; wrap: true; shrink: true; align: Text.AlignHCenter }
            TesselExchangeButtonGroupPrefab { id: buttons; anchors.bottom: parent.bottom; width: parent.width }
        }
    }
}
