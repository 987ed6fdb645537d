import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui
import Tessel.Lobby

PromotionPopup {
    objectName: "Promotion"
    anchors.fill: parent
    visible: false
    storeItem: card
    timerText: timeLeft
    closeBtn: frame.closeButton
    blackFilter: frame.dimmer
    closeButtons: [frame.closeButton]
    delayedObjects: delay

    DelayedButton { id: delay; buttons: [frame.closeButton] }
    PopupFrame {
        id: frame
        titleKey: "PROMOTION.OFFER"
        variant: "plum"
        panelWidth: 640
        panelHeight: 480

        OfferCard { id: card; anchors { fill: parent; bottomMargin: timeLeft.visible ? 44 : 0 } }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gapSmall

            Icon { size: 32; source: "icons/hourglass"; color: Theme.textGold }
            BodyText { height: 32; key: "PROMOTION.ENDS_IN" }
            HeadingText { id: timeLeft; objectName: "TimeLeft"; height: 32; color: Theme.textGold }
        }
    }
}
