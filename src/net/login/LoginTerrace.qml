import QtQuick
import Tessel.Scene
import Tessel.Ui

// The coffee house's terrace at night: the harbour, lanterns overhead and a walnut rail.
Item {
    id: terrace

    readonly property real railHeight: 60

    anchors.fill: parent

    ThemedBackdrop { objectType: "Login"; source: "room/harbour" }

    Picture { x: -14; y: -36; width: 144; height: 216; source: "room/lantern" }
    Picture { x: 88; y: -70; width: 104; height: 156; source: "room/lantern_turquoise" }
    Picture { x: terrace.width - 112; y: -84; width: 120; height: 180; source: "room/lantern_turquoise" }

    Panel {
        x: -Theme.gap
        y: terrace.height - terrace.railHeight
        width: terrace.width + 2 * Theme.gap
        height: terrace.railHeight + Theme.gap
        variant: "walnut"
    }
}
