import QtQuick
import Tessel.Scene

LayerLift {
    id: lift

    copy: copy

    ShaderEffectSource {
        id: copy

        anchors.fill: parent
        visible: lift.drawnItem !== null && lift.drawnRect.width > 0 && lift.drawnRect.height > 0
        sourceItem: lift.drawnItem
        sourceRect: lift.drawnRect
        live: false
        textureSize: Qt.size(Math.ceil(lift.drawnRect.width * lift.pixelScale), Math.ceil(lift.drawnRect.height * lift.pixelScale))
        smooth: true
        // The software backend takes the copy for opaque, and would not draw what lies beneath it.
        opacity: 0.999
    }
}
