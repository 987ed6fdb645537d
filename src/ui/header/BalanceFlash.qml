import QtQuick
import Tessel.Scene
import Tessel.Ui

// The "+500" that drifts away from a balance. IAPBtnFeature::AnimateChip plays it.
HeadingText {
    id: root

    // How far below where it stands it comes in and drifts to before it fades.
    property real driftFrom: -10
    property real driftTo: 16
    // How much of its line the plate leaves out above and below the figures, which sit a little low in it.
    property real plateTopInset: 0
    property real plateBottomInset: 0

    objectName: "BalanceFlash"
    opacity: 0
    raised: true
    transform: Translate { id: drift }

    Plate {
        objectName: "FlashPlate"
        z: -1
        anchors { fill: parent; leftMargin: -12; rightMargin: -12; topMargin: root.plateTopInset; bottomMargin: root.plateBottomInset }
        radius: height / 2
        color: Theme.dim
    }
    ClipAnimator {
        defaultClip: "Idle"

        Clip { name: "Idle"; Track { target: root; name: "opacity"; values: [0, 0] } }
        Clip {
            name: "Play"; seconds: 2; next: "Idle"
            Track { target: root; name: "opacity"; values: [0, 1, 1, 0]; times: [0, 0.1, 0.75, 1] }
            Track { target: drift; name: "y"; values: [root.driftFrom, root.driftTo]; ease: "OutQuad" }
        }
    }
}
