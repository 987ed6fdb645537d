import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// Half of the pay table, on one side of the machine.
PayoffTablePopover {
    visible: false
    infinityScrollView: list

    Panel { anchors.fill: parent; variant: "walnut" }
    ListPane {
        id: list
        anchors { fill: parent; margins: Theme.gapSmall }
        rowSize: 56
        spacing: 4
        rowTemplate: SlotMachineInfoListItemPrefab {}
    }
}
