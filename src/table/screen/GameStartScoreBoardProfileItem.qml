import QtQuick
import Tessel.Table
import Tessel.Ui

GameStartScoreBoardProfileItem {
    id: item

    width: 198
    height: 34
    nameText: name
    updateOnUserChange: true

    Plate {
        anchors.fill: parent
        radius: height / 2
        color: item.isTaken ? Qt.darker(item.seatColor, 1.3) : Theme.shade
        edgeColor: item.seatColor
        edgeWidth: 1.5
    }

    CaptionText {
        id: name

        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        color: item.isTaken ? Theme.text : Theme.textMuted
        align: Text.AlignHCenter
    }
}
