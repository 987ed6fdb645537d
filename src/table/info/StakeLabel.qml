import QtQuick
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

// An amount of chips behind its sign.
RewardItem {
    readonly property alias sign: icon
    readonly property alias cover: dots
    readonly property alias label: amount

    // Beside a word that names the amount, the sign may give its room to the words after it.
    property bool hasSign: true

    implicitWidth: amount.x + (amount.visible ? amount.implicitWidth : dots.implicitWidth)
    height: 26
    shortToString: true
    rewardText: amount

    Icon { id: icon; size: 26; source: "items/chip"; visible: hasSign }
    BodyText { id: amount; x: hasSign ? 31 : 0; height: parent.height; bold: true; color: Theme.textGold }
    BodyText { id: dots; x: amount.x; height: parent.height; visible: false; text: "$ • • •"; color: Theme.textMuted }
}
