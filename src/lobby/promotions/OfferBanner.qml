import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

PromotionHighlight {
    objectName: "OfferBanner"
    width: parent.width
    height: parent.height
    timerText: look.note
    Accessible.role: Accessible.Button
    Accessible.name: look.label.text

    BannerLook { id: look; variant: "coral"; art: "items/chest_gold_open"; key: "PROMOTION.OFFER" }
}
