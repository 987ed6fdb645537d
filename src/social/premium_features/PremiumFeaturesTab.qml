import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

PremiumFeaturesTab {
    id: root

    objectName: "Features"
    anchors.fill: parent
    infinityScrollView: list
    defaultPopoverPosition: root
    uiStates: UIUpdaterByState { states: [nothing, list] }
    storeButton: store

    Inset {
        anchors { fill: parent; bottomMargin: store.height + Theme.gapSmall }

        ListPane { id: list; anchors { fill: parent; margins: 10 } rowSize: 74; rowTemplate: PremiumFeaturesListItemPrefab {} }
        EmptyNote { id: nothing; anchors.centerIn: parent; key: "MINI_PROFILE.FEATURES.EMPTY" }
    }
    TextButton {
        id: store

        objectName: "Store"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        icon: "icons/store"
        key: "MINI_PROFILE.FEATURES.STORE"
    }
}
