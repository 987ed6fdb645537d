import QtQuick
import Tessel.Scene

LayerLift {
    id: lift

    copy: copy
    picture: picture

    // Cut to what the item's scrolling parents show, here rather than in the copy, so that the copy stays the same
    // while the item moves within them.
    Item {
        id: shown

        x: lift.shownPart.x
        y: lift.shownPart.y
        width: lift.shownPart.width
        height: lift.shownPart.height
        clip: true

        LiftedPicture {
            id: picture

            x: -shown.x
            y: -shown.y
            width: lift.width
            height: lift.height
            visible: copy.visible
            source: copy
            smooth: true
            // The software backend takes the picture for opaque, and would not draw what lies beneath it.
            opacity: 0.999
        }
    }
    // Takes the copy, and draws it nowhere.
    Item {
        width: 0
        height: 0
        clip: true

        ShaderEffectSource {
            id: copy

            width: 1
            height: 1
            visible: lift.drawnItem !== null && lift.drawnRect.width > 0 && lift.drawnRect.height > 0
            sourceItem: lift.drawnItem
            sourceRect: lift.drawnRect
            live: false
            textureMirroring: ShaderEffectSource.NoMirroring
            textureSize: Qt.size(Math.ceil(lift.drawnRect.width * lift.pixelScale), Math.ceil(lift.drawnRect.height * lift.pixelScale))
        }
    }
}
