import QtQuick
import Tessel.Ui

// Darkens the ends of a view where more lies beyond them, so that a row cut by the edge reads as the start of more
// rather than as a slip. It takes no touches.
Item {
    id: root

    required property Flickable view
    property bool horizontal: false
    property real depth: 44
    readonly property bool scrolls: horizontal ? view.contentWidth > view.width + 1 : view.contentHeight > view.height + 1

    x: view.x
    y: view.y
    width: view.width
    height: view.height

    component Shade: Rectangle {
        property bool atStart: false

        width: root.horizontal ? root.depth : root.width
        height: root.horizontal ? root.height : root.depth
        x: root.horizontal && !atStart ? root.width - width : 0
        y: !root.horizontal && !atStart ? root.height - height : 0
        gradient: Gradient {
            orientation: root.horizontal ? Gradient.Horizontal : Gradient.Vertical
            GradientStop { position: 0; color: atStart ? Theme.dim : "transparent" }
            GradientStop { position: 1; color: atStart ? "transparent" : Theme.dim }
        }
    }

    Shade { objectName: "StartShade"; atStart: true; visible: root.scrolls && !(root.horizontal ? root.view.atXBeginning : root.view.atYBeginning) }
    Shade { objectName: "EndShade"; visible: root.scrolls && !(root.horizontal ? root.view.atXEnd : root.view.atYEnd) }
}
