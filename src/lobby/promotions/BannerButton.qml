import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

// What the strip shows while no banner covers it.
Button {
    id: root

    property alias art: look.art
    property alias key: look.key
    property alias noteKey: look.noteKey

    anchors.fill: parent
    Accessible.role: Accessible.Button
    Accessible.name: look.label.text

    BannerLook { id: look; opacity: root.pressed ? 0.8 : 1 }
}
