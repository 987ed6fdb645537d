import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

PromotionLabel {
    labelStates: UIUpdaterByState { states: [null, fresh, discount, free, hot, multiple] }
    discountText: discount.label
    multipleText: multiple.label

    component Tag: BadgeDot { x: -width / 2; visible: false }

    Tag { id: fresh; key: "PROMOTION.TAG.NEW_OFFER" }
    Tag { id: discount; key: "PROMOTION.TAG.DISCOUNT" }
    Tag { id: free; key: "PROMOTION.TAG.FREE_CHIPS" }
    Tag { id: hot; key: "PROMOTION.TAG.HOT_DEAL" }
    Tag { id: multiple; key: "PROMOTION.TAG.GET_X_CHIPS" }
}
