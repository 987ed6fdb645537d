import QtQuick
import Tessel.Scene

LayerLift {
    id: lift

    ShaderEffectSource {
        anchors.fill: parent
        visible: lift.drawnItem !== null
        sourceItem: lift.drawnItem
        sourceRect: lift.drawnRect
        textureSize: Qt.size(width * 2, height * 2)
        smooth: true
        // The software backend takes the copy for opaque, and would not draw what lies beneath it.
        opacity: 0.999
    }
}
