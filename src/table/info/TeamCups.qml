import QtQuick
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

TeamEventRewardItem {
    readonly property alias button: tapArea
    readonly property alias note: tip

    objectName: "TeamCups"
    width: amount.implicitWidth + 48
    height: 28
    visible: false
    icon: cup
    text: amount
    tooltip: tip

    Panel { anchors.fill: parent; radius: 14; variant: "glass" }
    AdaptiveIconPrefab { id: cup; x: 6; y: 1; size: 26 }
    CaptionText { id: amount; x: 36; height: parent.height; key: "TEAM_EVENTS.GAME_TABLE.CUP_INFO.TEXT"; color: Theme.text }
    Button { id: tapArea; anchors { fill: parent; bottomMargin: -28 } Accessible.name: amount.text }
    // Beside the cups, on their row: below them the left seat and, at Okey, its well have no room to spare.
    UITooltipPrefab { id: tip; objectName: "CupsTip"; x: parent.width + 2; y: parent.height + 12; beside: true; maxWidth: 420 }
}
