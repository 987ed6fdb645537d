import QtQuick
import Tessel.Scene
import Tessel.Ui

// A sparkle for ShineLights, unseen until it shines.
Icon {
    id: root

    size: 40
    source: "effects/sparkle"
    opacity: 0

    ClipAnimator {
        defaultClip: "Idle"

        Clip { name: "Idle"; Track { target: root; name: "opacity"; values: [0, 0] } }
        Clip {
            name: "Shine"; seconds: 0.9; next: "Idle"
            Track { target: root; name: "opacity"; values: [0, 1, 0] }
            Track { target: root; name: "scale"; values: [0.4, 1, 0.4] }
            Track { target: root; name: "rotation"; values: [0, 90] }
        }
    }
}
