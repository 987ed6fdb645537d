import QtQuick
import Tessel.Scene
import Tessel.Rewards

// The lobby's wheel button: the wheel turns while a spin waits. During the countdown it rocks once and then rests,
// so that a still lobby draws nothing.
FortuneWheelBtn {
    id: root

    // The wheel's picture, which the clips turn.
    property Item picture

    wheelImg: picture
    spinAnimator: motion

    ClipAnimator {
        id: motion

        Clip {
            name: "Spinning"
            seconds: 2.4
            loop: true
            Track { target: root.picture; name: "rotation"; values: [0, 360]; ease: "Linear" }
            Track { target: root.picture; name: "scale"; values: [1, 1.08, 1, 1.08, 1] }
        }
        Clip {
            name: "SpinIdling"
            seconds: 3
            Track { target: root.picture; name: "rotation"; values: [0, -8, 0, 8, 0] }
            Track { target: root.picture; name: "scale"; values: [1, 1] }
        }
    }
}
