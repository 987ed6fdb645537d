import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

// The well in which the rows of a BaseOfBubbleMessaging scroll. On a wide screen the conversation keeps to a
// column in the middle, so that one's own bubbles on the right stay near the others' on the left.
Inset {
    id: root

    readonly property alias view: pane
    readonly property alias rows: column
    property real columnWidth: 820

    ScrollPane {
        id: pane

        objectName: "Conversation"
        anchors { fill: parent; margins: 2; leftMargin: 10; rightMargin: 14 }
        hintsMadeAtOnce: true

        Column {
            id: column

            objectName: "Rows"
            x: (pane.width - width) / 2
            width: Math.min(pane.width, root.columnWidth)
            padding: 0
            topPadding: 10
            bottomPadding: 10
            spacing: Theme.gapSmall
        }
    }
    // Rows that have scrolled up fade out under the well's top edge instead of being sliced through a name.
    Rectangle {
        objectName: "TopShade"
        anchors { left: pane.left; right: pane.right; top: pane.top }
        height: 44
        visible: !pane.atTop
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.dim }
            GradientStop { position: 0.4; color: Qt.alpha(Theme.dim, 0.7) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
