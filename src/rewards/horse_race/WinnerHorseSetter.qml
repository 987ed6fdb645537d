import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// One of the latest winners: its silks and its number.
WinnerHorseSetter {
    width: 44
    height: 44
    visible: false
    image: silks
    numberText: number

    Picture { id: silks; anchors.fill: parent }
    CaptionText { id: number; anchors.centerIn: parent; bold: true; raised: true; color: Theme.ivory }
}
