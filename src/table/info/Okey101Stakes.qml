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
    tooltip: TooltipControlUnit { tooltip: tip; otherTooltips: [cups.note] }
    tipButtons: [prizeTap, potTap, cups.button]
    // The tips open beside the panel, by the pot's end: below it the cups stand, and the groups that lie open reach up
    // to the top panel.
    rewardTooltipPos: potTooltipPos
    potTooltipPos: Qt.point(potTap.x + potTap.width + 4, potTap.height / 2)

    Panel { width: info.width; height: info.height + (info.hasCupReward && cups.visible ? 28 : 0); radius: 14; variant: "glass" }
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
    // Its own tip opens where the other two do: below the cups the groups reach up to the panel.
    TeamCups {
        id: cups

        x: (info.width - width) / 2
        y: 50
        note.x: info.potTooltipPos.x - x
        note.y: info.potTooltipPos.y - y
        note.below: false
        note.beside: true
        note.shift: 0
    }
    UITooltipPrefab { id: tip; objectName: "InfoTip"; beside: true; maxWidth: 260 }
}
