import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// A prize of the card and its odds.
InfoRewardItem {
    valueText: value
    probabilityText: odds

    RowPanel { anchors.fill: parent }
    BodyText { id: value; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: parent.width * 0.55; color: Theme.textGold; shrink: true }
    CaptionText {
        id: odds
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: parent.width * 0.4
        align: Text.AlignRight
        shrink: true
    }
}
