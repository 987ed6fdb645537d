import QtQuick
import Tessel.Scene

// The tiled wall behind a screen. It blocks presses.
Picture {
    anchors.fill: parent
    source: "room/backdrop"
    crop: true
    touchable: true
}
