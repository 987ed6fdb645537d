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
    readonly property alias shownList: list
    // At 101 the stack and the buttons stand above the piles, and are wider.
    // Beside the strip of facts a list is lower than both, and needs only to clear its own well. An upper list that
    // stands as a column at its well hangs down beside the side seat under the well, and so keeps as far from it as a
    // row does, past the seat's gift and microphone.
    readonly property real clearance: isClassic ? well.width / 2 + 6 : isBesideStrip ? well.width / 2 + 8 : 64
    // How far from its well's middle a column reaches; the groups keep clear of that.
    readonly property real columnReach: 64 + 137
    readonly property bool isStandingAsColumn: !isClassic && isColumn && !list.isMyTurnPlace
    readonly property real tileScale: isClassic ? 1.15 : 0.9
    // At 101 the lists keep below the top panel, or on my turn below the time bar, and above the strip of facts
    // over the rack: how far from the top, and up from which height.
    property real ceiling: -1e4
    property real myTurnCeiling: -1e4
    property real floor: -1e4
    // At 101 a lower list may stand beside the strip of facts, on the rack, where `stripRoom` is the width left it
    // there; an upper one may stand as a narrow column at its well, beside the groups. Either leaves the groups the
    // height of the table.
    property real stripRoom: 0
    property real rackTop: -1e4
    property bool isColumn: false
    readonly property bool isBesideStrip: !isClassic && place.y < 0 && stripRoom >= 108
    // During my turn the upper piles stand in the corners, where a list lies in the band above the groups again.
    readonly property bool isShownAsColumn: list.visible && isColumn && !list.isMyTurnPlace
    readonly property real shownListHeight: list.visible ? list.height : 0
    // Where the pile stands now, from the middle and upwards, also on its way between its places.
    readonly property real currentY: list.lidY
    // How much of the band above or below the groups the list of discards takes while it shows and the others play:
    // an upper list that then stands as a column takes none, and during my turn it stands above the band.
    readonly property real listHeight: !list.visible || isColumn ? 0 : isBesideStrip ? Math.max(0, rackTop + 2 + list.height - floor) : list.height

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
            width: pile.isClassic ? 186 : pile.isStandingAsColumn ? pile.columnReach - pile.clearance : pile.isBesideStrip ? Math.min(220, pile.stripRoom) : 220
            columns: pile.isClassic ? 4 : Math.floor((width - 52) / 28)
            // A list in a band takes that height from the groups, and so keeps its one row low.
            rowSize: pile.isClassic ? 44 : pile.isStandingAsColumn ? 36 : 28
            margin: pile.isClassic || pile.isStandingAsColumn ? Theme.gapSmall : 6
            shownRows: pile.isClassic ? 2 : pile.isColumn && !isMyTurnPlace ? 3 : 1
            // Where the pile stands now, from the middle and upwards.
            readonly property real lidY: pile.overlay.height / 2 - cover.y
            readonly property bool isMyTurnPlace: Math.abs(lidY - pile.place.y) > 1
            readonly property real highest: (isMyTurnPlace ? pile.myTurnCeiling : pile.ceiling) - pile.overlay.height / 2 + lidY

            x: pile.place.x < 0 ? pile.clearance : -pile.clearance - width
            y: pile.isClassic ? (pile.place.y > 0 ? -well.height / 2 : well.height / 2 - height)
                              : pile.place.y > 0 ? (pile.isColumn && !isMyTurnPlace ? Math.max(-well.height / 2, highest) : highest)
                              : pile.isBesideStrip ? lidY - pile.rackTop - 2 - height : Math.min(well.height / 2, lidY - pile.floor) - height
        }
    }
}
