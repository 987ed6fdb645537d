import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

DiscoveryMenu {
    objectName: "Discovery"
    anchors.fill: parent
    displayPage: page

    DiscoveryDisplayPagePrefab { id: page }
}
