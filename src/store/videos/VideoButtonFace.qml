import QtQuick
import Tessel.Scene
import Tessel.Ui

// The look of the video buttons: a camera, the reward, and a spinner while the player waits.
TextButton {
    readonly property alias spinner: waiting
    objectName: "WatchVideo"
    anchors.fill: parent
    icon: "icons/video"
    tone: "plum"

    Spinner { id: waiting; anchors.centerIn: parent; size: 44; visible: false }
}
