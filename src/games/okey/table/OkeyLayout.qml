import QtQuick
import Tessel.Okey
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

// From the bottom up: what lies on the felt, the rack, the opened groups, the tiles, and what floats over them.
// Classic has the piles around a middle stack. 101 moves all that to the two sides and gives the middle to the groups.
OkeyInspectorElements {
    id: table

    readonly property real halfWidth: width / 2
    readonly property real halfHeight: height / 2
    // How far the side seats are from the middle, and the columns that they leave free during my turn at 101.
    readonly property real rim: Math.min(halfWidth - 60, 600)
    readonly property real sideColumn: rim - 6
    // During my turn at 101 the upper piles stand in the screen's corners, also where the table stops short of them.
    readonly property real cornerColumn: halfWidth - 66
    readonly property real rackTop: rack.rackHeight - halfHeight
    // At 101 my seat's opened points stand on its photo's upper edge, 49 above its middle, which is 112 above the
    // bottom. Where the rack is low, as on a narrow screen, the left pile's well stands higher, clear of them, while
    // the seats show; during my turn they make way, and it comes back down by the rack. The stack above it moves with
    // it.
    readonly property real nearPointsTop: 112 + 49 - halfHeight
    readonly property real leftPileY: rackTop + 34
    readonly property real lowerLeftLift: Math.max(0, nearPointsTop + 4 + leftPile.frame.height / 2 - leftPileY)
    readonly property real stackLift: isClassic ? 0 : leftPile.currentY - leftPileY
    readonly property real classicPileX: Math.min(rim - 130, 340)
    readonly property real classicMiddleY: (rackTop + halfHeight) / 2 - 36
    // Below the top panel's stakes and buttons and the far seat.
    readonly property real topPanelClearance: 100
    // The far seat's photo ends higher than the stakes: the switch of the lists, which stands under it, left of its
    // microphone, may reach that high.
    readonly property real farSeatClearance: 86
    // At 101, what stands above the opened groups and below them, and takes that room from them. The groups keep one
    // place through my turn and the others', so they leave the lists and their switch the room that these take while
    // the others play; during my turn the upper ones stand higher, at the time bar, clear of the groups either way.
    readonly property real upperBand: Math.max(farPile.listHeight, rightPile.listHeight,
                                               pairs.isOnTopWhileOthersPlay ? Theme.touchSize + farSeatClearance - topPanelClearance : 0)
    readonly property real lowerBand: Math.max(myPile.listHeight, leftPile.listHeight)
    // On a wide screen the upper lists stand as columns at their wells, beside the groups rather than above them: the
    // groups lose some width there, which such a screen has to spare, instead of height, which it has not.
    readonly property bool listsInColumns: width >= 1080
    readonly property real columnsRoom: 2 * (sideColumn - farPile.columnReach - 8)
    readonly property bool columnsShown: listsInColumns && (farPile.shownList.visible || rightPile.shownList.visible)
    // The lower lists stand beside the strip of facts where it leaves them room; the strip stands half-way between
    // the lower wells, so that both have the same.
    readonly property real lowerWellsLeft: leftPile.place.x + leftPile.frame.width / 2
    readonly property real lowerWellsRight: myPile.place.x - myPile.frame.width / 2
    readonly property real stripRoom: (lowerWellsRight - lowerWellsLeft - facts.width) / 2 - 16

    anchors.fill: parent
    cardsDefaultParent: tiles
    gameInputControl: input

    boardSlotController: rack
    okeySlotControllerGroup: classicSlots
    okey101SlotControllerGroup: slots101
    sortPairBtnState: sortPairs.switcher
    sortRunSetBtnState: sortRuns.switcher
    sortPairButton: sortPairs.sortButton
    sortRunSetButton: sortRuns.sortButton
    goBackSortButtons: [sortPairs.undoButton, sortRuns.undoButton]
    fakeOkeyReminderPopover: reminder
    // The wells of discards, the lists that open at them, and the controls that stand at the top of the table.
    infoTipsKeptClear: [myPile.frame, rightPile.frame, farPile.frame, leftPile.frame, myPile.shownList, rightPile.shownList,
                        farPile.shownList, leftPile.shownList, pairs.goButton, pairs.showButton, pairs.hideButton, expand]

    allPlayerThrowDecks: [myPile, rightPile, farPile, leftPile]
    okeyMiddlePanel: middle
    stackMiddle: middle.touchArea
    deckSizeText: middle.counter
    indicatorCardImage: middle.indicator
    stackCardImage: middle.stack
    okeyFinishDeckClassic: classicFinish
    okeyFinishDeckOkey101: finish101

    goPairPopover: pairs.question
    pairBtnStates: pairs.switcher
    goPairUIUpdater: pairs
    goPairButton: pairs.goButton
    showDiscardsButton: pairs.showButton
    hideDiscardsButton: pairs.hideButton

    highlightTakeCardFromPlayer: takeGlow
    highlightTakeFromDeck: middle.drawGlow
    firstInfoTakeCardFromDeck: drawNote
    highlightPlayCard: discardGlow
    firstInfoPlayCard: discardNote
    highlightFinishGame: finishNote
    highlightFinishGameOrContinue: finishOrContinueNote
    highlightGiveBack: giveBack
    giveBackButton: giveBack
    putHereButton: putHere

    cellControllerGroup: areas
    okey101ScorePanel: rackScore
    okey101RightPanel: actions
    okey101MiddleInfoPanel: roundInfo
    okey101ExpandPanel: expand
    openHandAnimPanel: banner

    OkeyInputControl { id: input; componentEnabled: false }
    SlotControllerGroup { id: classicSlots; slotControllers: [rack]; isShouldEmptyOnDrag: false }
    SlotControllerGroup { id: slots101; slotControllers: [rack, areas.runSets, areas.pairs]; isShouldEmptyOnDrag: false }

    OkeyMiddlePanelPrefab {
        id: middle

        classicOkeyRect: classicMiddle
        okey101Rect: middle101
        lift: table.stackLift
    }
    SceneNode { id: classicMiddle; anchoredPosition: Qt.point(0, table.classicMiddleY); scale: 1.4 }
    SceneNode { id: middle101; anchoredPosition: Qt.point(-table.sideColumn, table.rackTop + 110); scale: 0.9 }
    GamePlacement { id: classicFinish; anchoredPosition: Qt.point(42, table.classicMiddleY); scale: 1.4; rotation: 12 }
    GamePlacement { id: finish101; anchoredPosition: Qt.point(27 - table.sideColumn, table.rackTop + 110 + table.stackLift); scale: 0.9; rotation: 12 }

    // Each seat discards into the corner between itself and the next.
    Item {
        anchors.fill: parent

        DiscardPile {
            id: myPile

            objectName: "MyPile"
            overlay: overlays
            touchTag: "ThrowArea"
            isClassic: table.isClassic
            ceiling: table.topPanelClearance
            myTurnCeiling: 14
            floor: table.rackTop + 35
            rackTop: table.rackTop
            stripRoom: table.stripRoom
            place: table.isClassic ? Qt.point(table.classicPileX, table.rackTop + 70) : Qt.point(table.sideColumn - 34, table.rackTop + 40)

            HintGlow { id: discardGlow; tint: Theme.coral }
            Button { id: putHere; objectName: "PutHere"; anchors.fill: parent; visible: discardGlow.visible; Accessible.name: discardNote.text }
        }
        DiscardPile {
            id: rightPile

            objectName: "RightPile"
            overlay: overlays
            isClassic: table.isClassic
            ceiling: table.topPanelClearance
            myTurnCeiling: 14
            floor: table.rackTop + 35
            isColumn: table.listsInColumns
            // At 101 high enough to leave the side seats' opened points their room above the photos.
            place: table.isClassic ? Qt.point(table.classicPileX, table.halfHeight - 190) : Qt.point(table.sideColumn, 200)
            myTurnPlace: Qt.point(table.cornerColumn, table.halfHeight - 46)
        }
        DiscardPile {
            id: farPile

            objectName: "FarPile"
            overlay: overlays
            isClassic: table.isClassic
            ceiling: table.topPanelClearance
            myTurnCeiling: 14
            floor: table.rackTop + 35
            isColumn: table.listsInColumns
            place: Qt.point(-rightPile.place.x, rightPile.place.y)
            myTurnPlace: Qt.point(-table.cornerColumn, table.halfHeight - 46)
        }
        DiscardPile {
            id: leftPile

            objectName: "LeftPile"
            overlay: overlays
            touchTag: "PlayerStack"
            isClassic: table.isClassic
            ceiling: table.topPanelClearance
            myTurnCeiling: 14
            floor: table.rackTop + 35
            rackTop: table.rackTop
            stripRoom: table.stripRoom
            place: table.isClassic ? Qt.point(-table.classicPileX, table.rackTop + 70) : Qt.point(-table.sideColumn, table.leftPileY + table.lowerLeftLift)
            myTurnPlace: table.isClassic ? place : Qt.point(-table.sideColumn, table.leftPileY)

            HintGlow { id: takeGlow }
        }
    }

    OkeyRack {
        id: rack

        // Between my seat and the sort buttons.
        leftMargin: table.halfWidth - table.rim + 58
        rightMargin: 62
        sortPairBtn: sortPairs.sortButton
        sortRunSetBtn: sortRuns.sortButton

        SortButton { id: sortRuns; objectName: "SortRuns"; y: rack.height - 126; key: "OKEY.SORT_RUNS"; icon: "icons/runs" }
        SortButton { id: sortPairs; objectName: "SortPairs"; y: rack.height - 64; key: "OKEY.SORT_PAIRS"; icon: "icons/pairs" }
    }

    // The stalk of the fake okey's reminder where it stands high above its tile: under the tiles, so that it runs
    // behind them on its way down to the tile. The reminder stands where the stalk keeps off the scores and the other
    // tiles; where the tile above stands in its way, it first runs sideways along the gap above the tile's row.
    Plate {
        objectName: "ReminderElbow"
        visible: stalk.visible && reminder.elbow !== 0
        opacity: bubble.opacity
        x: Math.min(reminder.x, reminder.x + reminder.elbow) - 2
        y: reminder.y - 2
        width: Math.abs(reminder.elbow) + 4
        height: 4
        radius: 2
        color: Theme.ivory
        shadowSize: 2
    }
    Plate {
        id: stalk
        objectName: "ReminderStalk"
        visible: reminder.visible && reminder.reach > 0 && !reminder.isBeside && !reminder.isBelow
        opacity: bubble.opacity
        x: reminder.x - 2
        y: reminder.y - reminder.reach - 12
        width: 4
        height: reminder.reach + 12
        radius: 2
        color: Theme.ivory
        shadowSize: 2
    }

    Item {
        anchors.fill: parent
        visible: !table.isClassic

        OpenedAreas {
            id: areas

            tileParent: tiles
            rows: table.runSetCellContRowCount
            room: table.columnsShown ? Math.min(table.columnsRoom, 2 * (table.sideColumn - 66)) : 2 * (table.sideColumn - 66)
            ceiling: table.topPanelClearance
            floor: table.rackTop + 32
            // The lists stand at the ceiling, or at the time bar, and on the strip of facts. While the others play, the
            // switch of the lists stands between the upper two.
            topBand: table.upperBand > 0 ? table.upperBand + 6 : 0
            bottomBand: table.lowerBand > 0 ? table.lowerBand + 8 : 0
        }

        Row {
            id: facts

            anchors {
                horizontalCenter: parent.horizontalCenter
                horizontalCenterOffset: (table.lowerWellsLeft + table.lowerWellsRight) / 2
                bottom: parent.bottom
                bottomMargin: rack.rackHeight + 1
            }
            spacing: Theme.gapSmall

            Okey101MiddleInfoPanelPrefab { id: roundInfo }
            Okey101ScorePanelPrefab { id: rackScore }
        }

        Okey101RightPanelPrefab { id: actions; column: table.sideColumn }
        Okey101ExpandPanelPrefab { id: expand; anchoredPosition: Qt.point(table.halfWidth - 34, 164 - table.halfHeight) }
    }

    Item { id: tiles; objectName: "Cards"; anchors.fill: parent }

    Item {
        id: overlays

        anchors.fill: parent

        HintNote { id: drawNote; objectName: "DrawNote"; target: middle; key: "OKEY.HINT.DRAW" }
        // At 101 my pile stands below the button for going for pairs and left of the chat button, which would cover
        // words above it.
        HintNote { id: discardNote; objectName: "DiscardNote"; target: myPile.frame; key: "OKEY.HINT.DISCARD"; standsLeft: !table.isClassic }
        HintNote { id: finishNote; objectName: "FinishNote"; target: middle; key: "OKEY.HINT.FINISH"; variant: "turquoise" }
        HintNote { id: finishOrContinueNote; objectName: "FinishOrContinueNote"; target: middle; key: "OKEY.HINT.FINISH_OR_CONTINUE"; variant: "turquoise" }

        TextButton {
            id: giveBack

            objectName: "GiveBack"
            anchoredPosition: Qt.point(-table.sideColumn, table.rackTop - 40)
            width: 104
            height: Theme.touchSize
            visible: false
            key: "OKEY101.GIVE_BACK"
            fontSize: Theme.captionSize
            tone: "turquoise"
        }
    }

    GoPairControls {
        id: pairs

        // During my turn it stands under the buttons of my moves. Otherwise the table's timed bonus takes that place,
        // and it stands between the upper lists, as high as the far seat lets it, or under the right one where they
        // stand as columns.
        readonly property bool isOnTopWhileOthersPlay: !table.listsInColumns && (showButton.visible || hideButton.visible)
        readonly property point underRightList: Qt.point(table.sideColumn - 64 - 54, table.halfHeight - table.topPanelClearance - rightPile.shownListHeight - 6 - Theme.touchSize / 2)

        classicPlace: Qt.point(0, table.rackTop + 44)
        // Below the round's banner, which hangs from 112 to 162 below the top, over the middle stack.
        questionPlaceClassic: Qt.point(0, Math.min(60, table.halfHeight - 178 - 105))
        place101: !expand.visible ? Qt.point(table.sideColumn, 292 - table.halfHeight)
                                  : table.listsInColumns ? underRightList : Qt.point(-66, table.halfHeight - table.farSeatClearance - Theme.touchSize / 2)
        questionPlace101: Qt.point(table.sideColumn - 300, 40)
    }

    FakeOkeyReminderPopover {
        id: reminder

        objectName: "FakeOkeyReminder"
        visible: false
        animator: bubble.animator
        tmProComp: bubble.label
        rect: bubble.paper
        // The buttons of the turn too: the reminder shows while the player is about to use them. And the stack with
        // the indicator, which tells the okey that a fake one stands for.
        keptClear: [myPile.frame, rightPile.frame, farPile.frame, leftPile.frame, sortRuns, sortPairs, facts,
                    actions.openRunsButton, actions.openPairsButton, actions.meldButton, pairs.goButton, middle.touchArea]
        table: table

        TooltipBubble { id: bubble; key: "OKEY.FAKE_OKEY_REMINDER"; shift: reminder.shift; below: reminder.isBelow; beside: reminder.isBeside; leftward: reminder.isLeftward; reach: reminder.reach }
    }

    OpenHandAnimPanelPrefab { id: banner }
}
