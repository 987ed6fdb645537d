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
    // The tips hang from the panel, each under what it explains, or open beside it, by the pot's end: wherever they
    // hide no seat, no top button and no words, and the fewest tiles.
    mayTipStandBeside: true
    rewardTooltipPos: potTooltipPos
    potTooltipPos: Qt.point(potTap.x + potTap.width + 4, potTap.height / 2)
    belowTooltipY: panelHeight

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
        // The panel places it.
        note.x: 0
        note.y: 0
        note.below: info.isTipBelow
        note.beside: !info.isTipBelow
        note.shift: info.isTipBelow ? info.tipShift : 0
        note.maxWidth: info.tipWording
    }
    UITooltipPrefab { id: tip; objectName: "InfoTip"; below: info.isTipBelow; beside: !info.isTipBelow; shift: info.isTipBelow ? info.tipShift : 0; maxWidth: info.tipWording }
}
