import QtQuick
import Tessel.Scene
import Tessel.Ui

// A theme's picture, lying exactly where the object that it replaces does.
Picture {
    property Item original

    objectName: "ThemeStandIn"
    anchors.fill: original
    z: original ? original.z : 0
    crop: original?.crop ?? false
    preserveAspect: original?.preserveAspect ?? true
}
