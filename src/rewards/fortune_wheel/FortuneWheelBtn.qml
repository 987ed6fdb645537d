import QtQuick
import Tessel.Scene
import Tessel.Rewards

// The lobby's wheel button: the wheel turns while a spin waits. During the countdown it rocks once and then rests,
// so that a still lobby draws nothing. The turn steps 30 times a second, which the eye takes for as smooth on an
// icon of this size, so that a lobby that waits with a spin draws half the frames of the window's rate.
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
            framesPerSecond: 30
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
