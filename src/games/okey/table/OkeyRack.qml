import QtQuick
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

// The two shelves along the lower edge. Tiles shrink until the narrowest rack fits between the margins.
BoardSlotController {
    id: rack

    property real leftMargin
    property real rightMargin
    readonly property real pitch: Math.min(52, Math.floor((width - leftMargin - rightMargin) / 17))
    readonly property real rackHeight: Math.round(pitch * 3.2)
    // Where the picture has its shelves.
    readonly property real upperShelf: rackHeight * 48 / 180
    readonly property real shelfStep: rackHeight * 82 / 180

    objectName: "Rack"
    anchors.fill: parent
    panel: holder
    boardRect: wood
    startTransform: firstCell
    slotScale: (pitch - 2) / 50
    offset: Qt.point(pitch, -shelfStep)
    slotStartOffset: Qt.point((leftMargin + rightMargin + pitch) / 2, upperShelf)

    SceneNode {
        id: holder

        anchoredPosition: Qt.point((rack.leftMargin - rack.rightMargin) / 2, (rack.rackHeight - rack.height) / 2)

        Picture { id: wood; objectName: "Board"; anchoredPosition: Qt.point(0, 0); height: rack.rackHeight; source: "room/rack"; preserveAspect: false; tag: "MyDeck" }
        SceneNode { id: firstCell; anchoredPosition: Qt.point(-7.5 * rack.pitch, rack.upperShelf) }
    }
}
