import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// A line of the pay table.
SlotMachineInfoListItem {
    comboItems: [first, second, third]
    rewardText: multiplier

    RowPanel { anchors.fill: parent }
    Row {
        x: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Picture { id: first; width: 44; height: 44 }
        Picture { id: second; width: 44; height: 44 }
        Picture { id: third; width: 44; height: 44 }
    }
    HeadingText {
        id: multiplier
        anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        color: Theme.textGold
    }
}
