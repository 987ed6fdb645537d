import QtQuick
import Tessel.Scene
import Tessel.Ui

// A button with a text and, if wanted, an icon. `tone` is one of Theme.tones.
Button {
    id: root

    property alias tone: face.tone
    property alias icon: caption.icon
    property alias key: caption.key
    property alias text: caption.text
    property alias fontSize: caption.fontSize
    readonly property alias label: caption.label

    implicitWidth: Math.max(150, caption.implicitWidth + 2 * Theme.gapSmall)
    implicitHeight: 60
    namedByItsText: true

    ButtonFace {
        id: face
        pressed: root.pressed
        usable: root.usable

        ButtonCaption { id: caption; color: face.colors.text }
    }
}
