import QtQuick
import Tessel.Scene

// Shakes the words that say why a tap does nothing, about the place where they rest.
ClipAnimator {
    id: root

    required property Item note
    required property real rest

    Clip { name: "shake"; seconds: 0.4; Track { target: root.note; name: "x"; values: [root.rest, root.rest - 10, root.rest + 10, root.rest - 6, root.rest] } }
}
