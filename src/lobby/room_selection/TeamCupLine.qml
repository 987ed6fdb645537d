import QtQuick
import Tessel.Scene
import Tessel.Ui

// What a win at this stake brings the player's team.
Item {
    id: root

    readonly property alias label: line
    readonly property alias icon: cup
    readonly property alias tooltip: hint

    height: 56
    visible: false

    AdaptiveIconPrefab { id: cup; y: 6; size: 44 }
    BodyText { id: line; objectName: "TeamCups"; x: 52; width: root.width - x; height: root.height; key: "ROOM_SELECTION.TEAM_CUP"; wrap: true; shrink: true; color: Theme.textGold }
    // On one line, so that it rises no higher than it must above the cups, and to the right of its tail, over the
    // line rather than the panel beside the page.
    UITooltipPrefab { id: hint; objectName: "CupsTip"; x: 22; y: 4; shift: bubbleWidth / 2 - 36; maxWidth: 400; key: "ROOM_SELECTION.TEAM_CUP_HINT" }
}
