import QtQuick
import Tessel.Scene
import Tessel.Ui

// Stands where a spinner waited for an answer that did not come, and offers to ask again.
SceneNode {
    id: root

    property alias key: note.key
    readonly property alias label: note.label
    readonly property alias button: retry

    width: Math.min(420, parent ? parent.width - 2 * Theme.gap : 420)
    height: retry.y + retry.height
    visible: false

    EmptyNote { id: note; width: root.width; icon: "icons/offline"; key: "WIDGETS.NO_ANSWER" }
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
