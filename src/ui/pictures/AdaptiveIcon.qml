import QtQuick
import Tessel.Scene
import Tessel.Ui

AdaptiveIcon {
    property real size: 32

    implicitWidth: size
    implicitHeight: size
    photoImage: image
    photoDestroyTime: "ON_DESTROY"
    canCacheImage: true

    Picture { id: image; anchors.fill: parent }
}
