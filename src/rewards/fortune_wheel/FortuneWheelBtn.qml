import QtQuick
import Tessel.Scene
import Tessel.Rewards

// The lobby's wheel button. While a spin waits, the wheel gives one whole turn, swelling as it goes, and rests a
// while before the next, so that the eye is drawn to it without the lobby drawing all the time: each frame of the
// software renderer walks the whole lobby, however little moved, and a wheel that never stopped cost a still lobby
// some 3 % of a core. The turn steps 30 times a second, which the eye takes for as smooth on an icon of this size.
// During the countdown it rocks once and then rests, so that a still lobby draws nothing.
FortuneWheelBtn {
    id: root

    // The wheel's picture, which the clips turn.
    property Item picture

    wheelImg: picture
    spinAnimator: motion

    ClipAnimator {
        id: motion

        // A turn of 1.6 s, gathering speed and settling, then 7.4 s at rest.
        Clip {
            name: "Spinning"
            seconds: 9
            loop: true
            framesPerSecond: 30
            Track { target: root.picture; name: "rotation"; values: [0, 360]; times: [0, 0.18] }
            Track { target: root.picture; name: "scale"; values: [1, 1.08, 1]; times: [0, 0.09, 0.18] }
        }
        Clip {
            name: "SpinIdling"
            seconds: 3
            Track { target: root.picture; name: "rotation"; values: [0, -8, 0, 8, 0] }
            Track { target: root.picture; name: "scale"; values: [1, 1] }
        }
    }
}
