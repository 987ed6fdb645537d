import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

WheelChanceInfoItem {
    rewardText: prize
    chanceText: chance

    RowPanel { anchors.fill: parent }
    BodyText { id: prize; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 120; shrink: true }
    BodyText { id: chance; anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } color: Theme.textGold; bold: true }
}
