import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

// A stage on the road: a brass disc with its number, lit while it is the one to play, ticked once it is won.
KnockoutStageItem {
    id: root

    width: 64
    height: 64
    uiImage: UIImageGroup { UIImageElement { image: mark; graphic: ["icons/lock", "icons/swords", "icons/check"] } }
    stageNumberText: number

    Picture {
        anchors.centerIn: parent
        width: 120
        height: 120
        source: "effects/glow"
        visible: root.stateName === "ReadyForPlay"
    }
    Plate {
        anchors.fill: parent
        radius: width / 2
        color: root.stateName === "Empty" ? Theme.walnut : Theme.brass
        bottomColor: root.stateName === "Empty" ? Theme.walnutDark : Theme.brassDark
        edgeColor: root.stateName === "ReadyForPlay" ? Theme.ivory : Theme.brassDark
        edgeWidth: 3
        shadowSize: 6
    }
    HeadingText { id: number; anchors.fill: parent; fontSize: 28; align: Text.AlignHCenter; color: root.stateName === "Empty" ? Theme.textMuted : Theme.ink }
    Plate {
        x: parent.width - 26
        y: -6
        width: 32
        height: 32
        radius: 16
        color: root.stateName === "Completed" ? Theme.green : Theme.felt
        edgeColor: Theme.brassDark
        edgeWidth: 2

        Icon { id: mark; anchors.centerIn: parent; size: 20; color: Theme.ivory }
    }
}
