import QtQuick
import Tessel.Net
import Tessel.Scene
import Tessel.Ui

SmartfoxInternetController {
    implicitWidth: 40
    implicitHeight: 40
    wifiParent: disc
    wifiIcon: waves

    Plate {
        id: disc

        anchors.fill: parent
        radius: width / 2
        color: Theme.shade

        Icon { id: waves; objectName: "Signal"; anchors.centerIn: parent; size: disc.width * 0.7; source: "icons/wifi" }
    }
}
