import QtQuick
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

GameFinishAndRewardController {
    component Share: RewardItem {
        readonly property alias pot: chest

        objectName: "PotShare"
        width: amount.implicitWidth + 58
        height: 36
        visible: false
        shortToString: true
        rewardText: amount

        Panel { anchors.fill: parent; radius: 18; variant: "brass"; shadowSize: 5 }
        PotChest { id: chest; x: -4; y: -7 }
        BodyText { id: amount; x: 46; height: parent.height; bold: true; color: Theme.ink }
    }

    anchors.fill: parent
    finishGamePotRewards: [first, second]
    potPictures: [first.pot, second.pot]

    Share { id: first }
    Share { id: second }
}
