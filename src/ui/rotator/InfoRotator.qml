import QtQuick
import Tessel.Scene
import Tessel.Ui

// Its children are the lines. Give each the rotator's width and height, and a RotatorItem in `items`.
InfoRotator {
    id: root

    default property alias lines: column.data

    clip: true
    stack: column
    animator: clips

    Column { id: column; width: root.width }
    ClipAnimator {
        id: clips
        defaultClip: "idle"

        Clip { name: "idle"; Track { target: column; name: "y"; values: [0, 0] } }
        Clip {
            name: "change"; seconds: 0.4
            Track { target: column; name: "y"; values: [0, -root.height] }
            Cue { name: "OnAnimReady" }
        }
    }
}
