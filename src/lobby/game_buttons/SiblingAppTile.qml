import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

MainMenuRedirectBtn {
    id: root

    property alias key: look.key
    property alias art: look.art

    anchors.fill: parent
    rewardText: reward
    Accessible.role: Accessible.Link
    Accessible.name: look.label.text

    TileLook { id: look; variant: "walnut"; pressed: root.pressed }
    Icon { x: 12; y: 46; size: 28; source: "icons/link"; color: Theme.textGold }
    Panel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        height: 32
        variant: "glass"

        CaptionText { id: reward; anchors { fill: parent; margins: 4 } key: "LOBBY.INSTALL_REWARD"; align: Text.AlignHCenter; color: Theme.textGold; shrink: true }
    }
}
