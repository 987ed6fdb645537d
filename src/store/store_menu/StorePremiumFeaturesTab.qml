import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

StorePremiumFeaturesTab {
    id: root
    itemParent: rows
    scrollView: pane
    uiUpdater: UIUpdaterByState { states: [nothing, pane] }

    ToggleSet { id: openRow; allowSwitchOff: true }
    EmptyNote { id: nothing; anchors.centerIn: parent; visible: false; key: "STORE.NO_ITEM" }
    ScrollPane {
        id: pane
        anchors { fill: parent; topMargin: Theme.gapTiny }

        Column {
            id: rows
            spacing: Theme.gapSmall

            Repeater { model: 12; StorePremiumFeatureItemPrefab { width: root.width; group: openRow } }
        }
    }
}
