import QtQuick
import Tessel.Okey
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

// The well for one seat's discards. Children lie in the well, under the tiles.
ThrowDeckArgs {
    id: pile

    // The layer above the tiles.
    required property Item overlay
    property bool isClassic
    property point place
    property point myTurnPlace: place
    property alias touchTag: well.tag
    default property alias contents: well.data
    readonly property alias frame: well
    // At 101 the stack and the buttons stand above the piles, and are wider.
    readonly property real clearance: isClassic ? well.width / 2 + 6 : 64
    readonly property real tileScale: isClassic ? 1.15 : 0.9
    // At 101 the lists keep below the top panel, or on my turn below the time bar, and above the strip of facts
    // over the rack: how far from the top, and up from which height.
    property real ceiling: -1e4
    property real myTurnCeiling: -1e4
    property real floor: -1e4
    // What the list of discards takes, while it shows.
    readonly property real listHeight: list.visible ? list.height : 0

    anchors.fill: parent
    placement: spot
    rect: well
    overlapRect: cover
    popover: list
    stateAnchors: [usual, myTurn]

    children: [
        SceneNode { id: usual; anchoredPosition: pile.place },
        SceneNode { id: myTurn; anchoredPosition: pile.myTurnPlace },
        GamePlacement { id: spot; scale: pile.tileScale },
        Plate {
            id: well

            objectName: "Well"
            // Where it waits until the game places it, which it does only once a game runs.
            anchoredPosition: pile.place
            width: 50 * pile.tileScale + (pile.isClassic ? 24 : 10)
            height: 68 * pile.tileScale + (pile.isClassic ? 24 : 10)
            touchable: true
            radius: Theme.radiusSmall
            color: Theme.shade
            edgeColor: Theme.hairline
            edgeWidth: 1.5
        }
    ]

    readonly property Item lid: SceneNode {
        id: cover

        parent: pile.overlay
        anchoredPosition: pile.place

        // Beside the pile, towards the middle of the table.
        DiscardedTilesPopoverPrefab {
            id: list

            objectName: pile.objectName + "List"
            // At 101 a list lies in a band above or below the opened groups, which leave it room: one row there,
            // and wider.
            width: pile.isClassic ? 186 : 220
            columns: pile.isClassic ? 4 : 6
            rowSize: pile.isClassic ? 44 : 36
            shownRows: pile.isClassic ? 2 : 1
            // Where the pile stands now, from the middle and upwards.
            readonly property real lidY: pile.overlay.height / 2 - cover.y
            readonly property bool isMyTurnPlace: Math.abs(lidY - pile.place.y) > 1
            readonly property real highest: (isMyTurnPlace ? pile.myTurnCeiling : pile.ceiling) - pile.overlay.height / 2 + lidY

            x: pile.place.x < 0 ? pile.clearance : -pile.clearance - width
            y: pile.isClassic ? (pile.place.y > 0 ? -well.height / 2 : well.height / 2 - height)
                              : pile.place.y > 0 ? Math.max(-well.height / 2, highest) : Math.min(well.height / 2, lidY - pile.floor) - height
        }
    }
}
