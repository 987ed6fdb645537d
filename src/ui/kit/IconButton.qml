import QtQuick
import Tessel.App
import Tessel.Scene
import Tessel.Ui

// A round button with an icon. `key` names it for screen readers.
Button {
    id: root

    property string icon
    property alias tone: face.tone
    property alias key: caption.key
    property bool round: true
    // Only the picture, without the raised face.
    property bool flat: false
    property real size: Theme.touchSize
    property real iconSize: size * (flat ? 0.7 : 0.52)
    readonly property alias picture: sign
    readonly property alias label: caption

    implicitWidth: size
    implicitHeight: size
    namedByItsText: true

    ButtonFace {
        id: face
        anchors { leftMargin: 2; rightMargin: 2 }
        visible: !root.flat
        tone: "plain"
        radius: root.round ? width / 2 : 14
        pressed: root.pressed
        usable: root.usable
    }
    Icon {
        id: sign
        anchors { centerIn: parent; verticalCenterOffset: (root.pressed ? 3 : 0) - (root.flat ? 0 : 2) }
        size: root.iconSize
        source: root.icon
        color: root.icon.startsWith("icons/") ? face.colors.text : "white"
        opacity: root.usable ? 1 : 0.6
    }
    // The name's words for a screen reader, which follow the language, with no letters to draw: a few hundred of
    // these buttons wait in the screens that the navigator keeps.
    LocalizationText { id: caption }
}
