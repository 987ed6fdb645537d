import QtQuick
import Tessel.Ui

// A raised surface. `variant` is one of Theme.surfaces.
Plate {
    property string variant: "felt"
    property bool shadowed: variant !== "glass"
    readonly property var surface: Theme.surfaces[variant]

    color: surface.top
    bottomColor: surface.bottom
    radius: Theme.radius
    edgeWidth: 2
    edgeColor: surface.edge
    sheen: variant !== "glass"
    shadowSize: shadowed ? 12 : 0
}
