import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

AdmedianDemo {
    objectName: "AdDemo"
    anchors.fill: parent
    placesDropDown: places
    canvasGroup: controls
    loadBtn: loadAd
    showBtn: showAd
    destroyBtn: destroyAd

    Backdrop {}
    Panel {
        id: controls
        anchors.centerIn: parent
        width: 600
        height: 220

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.gapLarge }
            spacing: Theme.gap

            TextButton { id: loadAd; objectName: "Load"; text: "Load" }
            TextButton { id: showAd; objectName: "Show"; text: "Show"; tone: "green" }
            TextButton { id: destroyAd; objectName: "Destroy"; text: "Destroy"; tone: "coral" }
        }
        UIDropDownPrefab { id: places; objectName: "Places"; x: Theme.gapLarge; y: x; width: parent.width - 2 * x }
    }
}
