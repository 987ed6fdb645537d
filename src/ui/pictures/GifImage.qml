import QtQuick
import Tessel.Scene
import Tessel.Ui

// Any picture by address, with a spinner while it loads and a faint `failedSource` when it cannot.
GifImage {
    id: root

    property alias failedSource: failed.source
    readonly property alias picture: image

    implicitWidth: 96
    implicitHeight: 96
    photoImage: image
    photoDestroyTime: "ON_DESTROY"
    canCacheImage: true
    uiUpdater: UIUpdaterByState { states: [waiting, null, failed] }

    Spinner { id: waiting; objectName: "PictureLoading"; anchors.centerIn: parent; visible: false; size: Math.min(root.width, root.height, 80) / 2 }
    Icon {
        id: failed
        objectName: "Failed"
        anchors.centerIn: parent
        visible: false
        size: Math.min(root.width, root.height) / 2
        source: "icons/camera"
        opacity: 0.35
    }
    Picture { id: image; anchors.fill: parent }
}
