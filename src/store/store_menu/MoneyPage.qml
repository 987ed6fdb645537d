import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

StoreTesselMoneyTab {
    uiUpdater: UIUpdaterByState { states: [nothing, cards] }
    infinityScrollView: cards

    EmptyNote { id: nothing; anchors.centerIn: parent; visible: false; key: "STORE.NO_ITEM" }
    ListPane { id: cards; anchors.fill: parent; rowSize: 228; rowTemplate: CurrencyCard { currency: "TESSEL_MONEY"; pile: "items/money_" } }
}
