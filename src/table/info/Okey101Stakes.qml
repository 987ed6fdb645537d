import QtQuick
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

GameHudOkey101Info {
    id: info

    objectName: "TableInfo"
    height: 56
    roomReward: prize
    potReward: pot
    jackpotBlur: pot.cover
    teamEventItem: cups
    readonly property real panelHeight: info.height + (info.hasCupReward && cups.visible ? 28 : 0)

    tooltip: TooltipControlUnit { tooltip: tip; otherTooltips: [cups.note] }
    cupsTooltip: cups.note
    tipButtons: [prizeTap, potTap, cups.button]
    // The tips hang from the panel, right of the cups and their touch area, where the groups that lie open leave a band
    // under it, as on a narrow screen. Elsewhere the groups reach up to the top panel, and they open beside the panel,
    // by the pot's end.
    rewardTooltipPos: potTooltipPos
    potTooltipPos: Qt.point(potTap.x + potTap.width + 4, potTap.height / 2)
    belowTooltipPos: Qt.point(cups.x + cups.width + 24, panelHeight)

    Panel { width: info.width; height: info.panelHeight; radius: 14; variant: "glass" }
    Button {
        id: prizeTap
        objectName: "PrizeTip"
        width: info.width / 2
        height: info.height
        clickSound: false
        Accessible.name: prize.label.text

        StakeLabel { id: prize; objectName: "Prize"; anchors.centerIn: parent }
    }
    Button {
        id: potTap
        objectName: "PotTip"
        x: width
        width: info.width / 2
        height: info.height
        clickSound: false
        Accessible.name: pot.label.text

        StakeLabel { id: pot; objectName: "Pot"; anchors.centerIn: parent; sign.source: "items/chest_gold" }
    }
    // Its own tip opens where the other two do.
    TeamCups {
        id: cups

        x: (info.width - width) / 2
        y: 50
        note.x: (info.isTipBelow ? info.belowTooltipPos.x : info.potTooltipPos.x) - x
        note.y: (info.isTipBelow ? info.belowTooltipPos.y : info.potTooltipPos.y) - y
        note.below: info.isTipBelow
        note.beside: !info.isTipBelow
        // Below, the bubble reaches right from its tail, away from the cups.
        note.shift: info.isTipBelow ? note.bubbleWidth / 2 - 20 : 0
    }
    UITooltipPrefab { id: tip; objectName: "InfoTip"; below: info.isTipBelow; beside: !info.isTipBelow; shift: info.isTipBelow ? bubbleWidth / 2 - 20 : 0; maxWidth: 260 }
}
