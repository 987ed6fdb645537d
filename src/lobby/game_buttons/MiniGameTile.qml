import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

MainMenuMiniGameBtn {
    id: root

    property alias key: look.key
    property alias art: look.art
    property alias variant: look.variant

    width: parent.width
    height: (parent.height - 10) / 2
    Accessible.role: Accessible.Button
    Accessible.name: look.label.text

    TileLook { id: look; pressed: root.pressed }
}
