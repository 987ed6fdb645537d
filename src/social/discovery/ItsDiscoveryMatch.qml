import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

ItsDiscoveryMatch {
    objectName: "ItsMatch"
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, frame.dimmer]
    myPhoto: mine
    otherPhoto: theirs
    messageBtn: message
    profileBtn: profile

    PopupFrame {
        id: frame

        titleKey: "DISCOVERY.MATCH.TITLE"
        panelWidth: 620
        panelHeight: 440

        Picture { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -30 } width: 320; height: 320; source: "effects/rays"; opacity: 0.3 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            spacing: -20

            PhotoPrefab { id: mine; size: 150; opensProfile: false }
            PhotoPrefab { id: theirs; size: 150; opensProfile: false }
        }
        Icon { anchors { horizontalCenter: parent.horizontalCenter } y: 60; size: 64; source: "icons/heart"; color: Theme.coral }
        BodyText { y: 176; width: parent.width; align: Text.AlignHCenter; key: "DISCOVERY.MATCH.INFO"; wrap: true; height: 60; shrink: true }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap

            TextButton { id: profile; objectName: "Profile"; width: 200; key: "DISCOVERY.MATCH.PROFILE"; icon: "icons/profile"; tone: "brass" }
            TextButton { id: message; objectName: "Message"; width: 200; key: "DISCOVERY.MATCH.MESSAGE"; icon: "icons/chat"; tone: "green" }
        }
    }
}
