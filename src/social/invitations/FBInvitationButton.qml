import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

// Opens Facebook's own friend picker.
FBInvitationButton {
    id: root

    objectName: "InviteFriends"
    implicitWidth: words.implicitWidth + 96
    implicitHeight: Theme.touchSize
    Accessible.role: Accessible.Button
    Accessible.name: words.text

    ButtonFace { anchors.fill: parent; tone: "turquoise"; pressed: root.pressed; usable: root.usable }
    Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; size: 32; source: "icons/add_buddy" }
    BodyText { id: words; x: 64; anchors.verticalCenter: parent.verticalCenter; key: "FB_INVITE.INVITE_FRIENDS"; bold: true; raised: true }
}
