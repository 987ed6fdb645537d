import QtQuick
import Tessel.Scene
import Tessel.Ui

// Stands where a spinner waited for an answer that did not come, and offers to ask again.
SceneNode {
    id: root

    property alias key: note.key
    readonly property alias label: note.label
    readonly property alias button: retry
    /// On a light ground, such as a machine's window.
    property bool onLight: false

    width: Math.min(420, parent ? parent.width - 2 * Theme.gap : 420)
    height: retry.y + retry.height
    visible: false

    EmptyNote {
        id: note

        width: root.width
        icon: "icons/offline"
        iconColor: root.onLight ? Theme.ink : "white"
        key: "WIDGETS.NO_ANSWER"
        label.color: root.onLight ? Theme.ink : Theme.textMuted
    }
    TextButton {
        id: retry

        objectName: "Retry"
        anchors.horizontalCenter: parent.horizontalCenter
        y: note.height + Theme.gap
        icon: "icons/refresh"
        key: "WIDGETS.TRY_AGAIN"
        tone: "green"
    }
}
