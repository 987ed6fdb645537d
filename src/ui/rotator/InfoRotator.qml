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
        // A line slides out in steps of a pixel or so, 30 a second, at the same steps as every other rotator and
        // the turns' rings: the seats' lines and the table's header change together, and the window draws their
        // slides in the same frames.
        Clip {
            name: "change"; seconds: 0.4; framesPerSecond: 30
            Track { target: column; name: "y"; values: [0, -root.height] }
            Cue { name: "OnAnimReady" }
        }
    }
}
