import QtQuick
import Tessel.Scene
import Tessel.Ui

// Shares the player's invitation link; turns while the link is being made.
ShareLinkButton {
    id: root

    property alias key: face.key

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    button: face
    loadingAnimation: spinner

    TextButton { id: face; objectName: "ShareLink"; anchors.fill: parent; key: "SHARE_LINK.SHARE"; icon: "icons/share"; tone: "green" }
    Spinner { id: spinner; anchors { left: parent.right; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } size: 44; visible: false }
}
