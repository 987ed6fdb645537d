import QtQuick
import Tessel.Scene
import Tessel.Ui

// A paper bubble whose tail touches this item's origin, with the "Show" and "Hide" clips of a tooltip.
Item {
    id: root

    property bool below: false
    // Beside its tail, to the right of it, for a tail that points at the end of a row with no room below.
    property bool beside: false
    // With `beside`, to the left of its tail instead, for a tail that points at the end of a row whose right is taken.
    property bool leftward: false
    property real maxWidth: 320
    // Moves the bubble sideways, leaving its tail in place.
    property real shift: 0
    // Above its tail, how much higher the bubble stands; whoever raises it draws what joins it to the tail's point.
    property real reach: 0
    property alias key: words.key
    readonly property alias label: words
    readonly property alias animator: clips
    readonly property alias paper: sheet

    opacity: 0

    Plate { x: root.beside ? (root.leftward ? -24 : 4) : -10; y: root.beside ? -10 : root.below ? 4 : -24 - root.reach; width: 20; height: 20; radius: 3; rotation: 45; color: Theme.ivory }
    Plate {
        id: sheet

        x: root.beside ? (root.leftward ? -12 - width : 12) : root.shift - width / 2
        // Beside, the tail stays near the bubble's top, so that a tall bubble hangs down rather than rising.
        y: root.beside ? -Math.min(height / 2, 24) : root.below ? 12 : -height - 12 - root.reach
        width: words.width + 2 * Theme.gap
        height: words.height + Theme.gapLarge
        radius: Theme.radiusSmall
        color: Theme.ivory
        shadowSize: 4

        BodyText {
            id: words
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.maxWidth)
            wrap: true
            align: Text.AlignHCenter
            color: Theme.ink
        }
    }
    ClipAnimator {
        id: clips
        defaultClip: "Hidden"

        Clip { name: "Hidden"; Track { target: root; name: "opacity"; values: [0, 0] } }
        Clip {
            name: "Show"; seconds: 0.2
            Track { target: root; name: "opacity"; values: [0, 1] }
            Track { target: root; name: "scale"; values: [0.6, 1]; ease: "OutBack" }
        }
        Clip { name: "Hide"; seconds: 0.15; next: "Hidden"; Track { target: root; name: "opacity"; values: [1, 0] } }
    }
}
