import QtQuick
import Tessel.Scene
import Tessel.Ui

// A picture that the seasonal theme replaces when it has one named `objectType`.
ThemeElement {
    property alias objectType: swap.objectType
    property alias source: usual.source
    property alias crop: usual.crop
    property alias preserveAspect: usual.preserveAspect

    items: SwapItem { id: swap; item: usual }

    Picture { id: usual; anchors.fill: parent }
}
