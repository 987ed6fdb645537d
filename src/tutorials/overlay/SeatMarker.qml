import QtQuick
import Tessel.Scene
import Tessel.Tutorials

SeatMarker {
    id: marker

    visible: false
    animator: clips

    ClipAnimator {
        id: clips

        defaultClip: "show"

        Clip {
            name: "show"; seconds: 0.3
            Track { target: marker; name: "scale"; values: [0, 1.15, 1] }
        }
        Clip {
            name: "hide"; seconds: 0.25
            Track { target: marker; name: "scale"; values: [1, 1.1, 0] }
        }
    }
}
