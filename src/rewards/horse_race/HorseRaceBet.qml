import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// A horse's bet button; it looks closed once the gates open.
HorseRaceBet {
    id: root

    width: 138
    height: 150
    button: press
    horseHead: head
    horseColor: strip
    betBtnFrame: lead
    allBetText: everyone
    myBetText: mine
    horseNumberText: number
    oddText: odds
    chipPivot: pivot
    myBetObj: myStake
    allBetObj: allStakes

    Button {
        id: press
        objectName: "Bet"
        anchors.fill: parent

        // Closed, the horse that carries my stake keeps its face, only shaded, so my stake reads through the race.
        ButtonFace { anchors.fill: parent; tone: root.hasMyBet ? "brass" : "walnut"; pressed: press.pressed; usable: root.isOpen || root.hasMyBet }
    }
    Plate { id: strip; x: 8; y: 8; width: parent.width - 16; height: 8; radius: 4; color: Theme.ivory }
    Picture { id: head; x: 6; y: 20; width: Math.min(64, root.width * 0.46); height: width }
    TitleText { id: number; x: head.x + head.width; y: 22; width: root.width - x - 6; align: Text.AlignHCenter; color: root.hasMyBet ? Theme.ink : Theme.textGold }
    CaptionText { id: odds; x: number.x - 4; y: 60; width: number.width + 8; align: Text.AlignHCenter; key: "HORSE_RACE.ODDS"; color: root.hasMyBet ? Theme.ink : Theme.text; shrink: true }
    Row {
        id: allStakes
        x: 8; y: 92; spacing: 4
        visible: false
        Icon { size: 22; source: "icons/team"; color: root.hasMyBet ? Theme.ink : Theme.textMuted }
        CaptionText { id: everyone; width: root.width - 42; shrink: true; color: root.hasMyBet ? Theme.ink : Theme.text }
    }
    Row {
        id: myStake
        x: 8; y: 118; spacing: 4
        visible: false
        Icon { size: 22; source: "items/chip" }
        CaptionText { id: mine; objectName: "MyBet"; width: root.width - 42; shrink: true; color: Theme.ink; bold: true }
    }
    Item { id: pivot; anchors.centerIn: parent; width: 1; height: 1 }
    Plate { id: lead; anchors.fill: parent; radius: Theme.radius; color: "transparent"; edgeColor: Theme.brass; edgeWidth: 4; visible: false }
    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.dim; opacity: root.hasMyBet ? 0.3 : 1; visible: !root.isOpen }
}
