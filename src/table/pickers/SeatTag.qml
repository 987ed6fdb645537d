import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table

// A seat's name on its colour.
ScoreBoardProfileItem {
    id: root

    width: 170
    height: 34
    nameText: name

    Plate { anchors.fill: parent; radius: height / 2; color: root.seatColor; bottomColor: Qt.darker(root.seatColor, 1.4); sheen: true }
    CaptionText { id: name; anchors { fill: parent; leftMargin: 10; rightMargin: 10 } align: Text.AlignHCenter; color: Theme.text; bold: true; raised: true }
}
