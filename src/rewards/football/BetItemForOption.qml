import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// A bet on one outcome: its code above the odds, and the player's stake beneath once there is one.
BetItemForOption {
    id: root

    width: 112
    height: 96
    betCodeText: code
    oddText: odds
    chipText: stake
    button: press
    bottomSideGO: staked
    background: face
    notBettedSprite: "football/bet_open"
    bettedSprite: "football/bet_placed"
    disableSprite: "football/bet_closed"

    Button {
        id: press
        anchors.fill: parent
        Accessible.name: code.text + " " + odds.text

        Picture {
            id: face
            anchors { fill: parent; bottomMargin: staked.visible ? 26 : 0 }
            preserveAspect: false
            scale: press.pressed ? 0.96 : 1

            CaptionText { id: code; y: 4; width: parent.width; align: Text.AlignHCenter; bold: true; color: root.looks === 0 ? Theme.inkMuted : Theme.text }
            HeadingText { id: odds; objectName: "Odds"; anchors.bottom: parent.bottom; anchors.bottomMargin: 6; width: parent.width; align: Text.AlignHCenter; color: root.looks === 0 ? Theme.ink : Theme.text }
        }
        Row {
            id: staked
            objectName: "Stake"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            height: 24
            spacing: 2
            visible: false

            Icon { size: 22; source: "items/chip"; anchors.verticalCenter: parent.verticalCenter }
            CaptionText { id: stake; anchors.verticalCenter: parent.verticalCenter; color: Theme.textGold; bold: true }
        }
    }
}
