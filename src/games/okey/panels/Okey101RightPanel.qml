import QtQuick
import Tessel.Okey
import Tessel.Scene
import Tessel.Ui

// It takes the places of the three other seats, which are hidden during my turn.
Okey101RightPanel {
    id: panel

    // How far the buttons are from the middle.
    property real column
    readonly property real timeUsed: timedSeat && timer.opacity > 0 ? timedSeat.turnProgress : 0
    readonly property alias openRunsButton: openRuns
    readonly property alias openPairsButton: openPairs
    readonly property alias meldButton: meld

    component Move: TextButton { width: 116; height: Theme.touchSize; fontSize: Theme.captionSize }

    anchors.fill: parent
    rightButtonHolder: right
    middleButtonHolder: left
    upTimerHolder: timer
    runSetOpenHandButton: openRuns
    pairOpenHandButton: openPairs
    meldingButton: meld
    moveBackButton: moveBack
    runSetOpenHandButtonHighlight: runsGlow
    pairOpenHandButtonHighlight: pairsGlow

    SceneNode {
        id: right

        anchoredPosition: Qt.point(panel.column, 116)
        width: moves.width
        height: moves.height

        Column {
            id: moves

            spacing: Theme.gapSmall

            Move { id: openRuns; objectName: "OpenRuns"; key: "OKEY101.OPEN_RUNS"; tone: runsGlow.visible ? "green" : "walnut"; HintGlow { id: runsGlow; z: -1 } }
            Move { id: openPairs; objectName: "OpenPairs"; key: "OKEY101.OPEN_PAIRS"; tone: pairsGlow.visible ? "green" : "walnut"; HintGlow { id: pairsGlow; z: -1 } }
            Move { id: meld; objectName: "Meld"; key: "OKEY101.MELD"; tone: "turquoise" }
        }
    }

    SceneNode {
        id: left

        anchoredPosition: Qt.point(-panel.column, 116)
        width: moveBack.width
        height: moveBack.height

        Move { id: moveBack; objectName: "MoveBack"; key: "OKEY101.MOVE_BACK"; tone: "coral" }
    }

    SceneNode {
        id: timer

        objectName: "TurnTime"
        anchoredPosition: Qt.point(0, panel.height / 2 - 7)
        width: 2 * (panel.column - 66)
        height: 8

        Rectangle { anchors.fill: parent; color: Theme.dim }
        Rectangle {
            width: Math.ceil(parent.width * (1 - panel.timeUsed))
            height: parent.height
            color: panel.timeUsed < 0.5 ? Theme.positive : panel.timeUsed < 0.75 ? Theme.textGold : Theme.coral
        }
    }
}
