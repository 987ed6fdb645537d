import QtQuick
import Tessel.Okey
import Tessel.Scene
import Tessel.Ui

OpenHandAnimPanel {
    anchors.fill: parent
    visible: false
    openHandAnimGO: banner
    closeButton: banner
    personPhoto: photo
    openTypeLeftTxt: kind
    userNameTxt: name
    openingHandPointsTxt: points

    Button {
        id: banner

        objectName: "OpeningBanner"
        anchors { centerIn: parent; verticalCenterOffset: 30 }
        width: 500
        height: 120
        visible: false
        Accessible.role: Accessible.Button
        Accessible.name: name.text + " " + kind.text

        NumberAnimation on scale { running: banner.visible; from: 0.5; to: 1; duration: 2 * Theme.quickMs; easing.type: Easing.OutBack }

        Panel { anchors.fill: parent; variant: "walnut"; radius: height / 2; edgeColor: Theme.brass }
        PhotoPrefab { id: photo; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 92; opensProfile: false }

        Column {
            x: 122
            anchors.verticalCenter: parent.verticalCenter

            HeadingText { id: name; width: 230 }
            BodyText { id: kind; color: Theme.textGold }
        }

        TitleText {
            id: points

            objectName: "Points"
            anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
            width: 110
            fontSize: Theme.displaySize
            color: Theme.textGold
            align: Text.AlignHCenter
        }
    }
}
