import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

StatisticLastGame {
    id: root

    width: 26
    height: 26
    icon: sign
    localizationText: hidden

    Plate { anchors.fill: parent; radius: 13; color: root.isWin ? Theme.green : Theme.coral }
    Icon { id: sign; anchors.centerIn: parent; size: 18 }
    CaptionText { id: hidden; visible: false }
    Accessible.name: hidden.text
}
