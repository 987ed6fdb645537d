import QtQuick
import Tessel.Scene
import Tessel.Ui

// The "+500" that drifts away from a balance. IAPBtnFeature::AnimateChip plays it.
HeadingText {
    id: root

    objectName: "BalanceFlash"
    opacity: 0
    raised: true
    transform: Translate { id: drift }

    Plate { z: -1; anchors { fill: parent; leftMargin: -12; rightMargin: -12 } radius: height / 2; color: Theme.dim }
    ClipAnimator {
        defaultClip: "Idle"

        Clip { name: "Idle"; Track { target: root; name: "opacity"; values: [0, 0] } }
        Clip {
            name: "Play"; seconds: 2; next: "Idle"
            Track { target: root; name: "opacity"; values: [0, 1, 1, 0]; times: [0, 0.1, 0.75, 1] }
            Track { target: drift; name: "y"; values: [-10, 16]; ease: "OutQuad" }
        }
    }
}
