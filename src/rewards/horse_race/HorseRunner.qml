import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// A galloping horse: six pictures in turn while it runs, the standing one when frozen.
HorseRunner {
    id: root

    property real phase: 0
    readonly property int frame: Math.min(5, Math.floor(phase))

    width: 150
    height: 112

    Picture { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: -10; width: 120; height: 26; source: "effects/shadow"; opacity: 0.5 }
    Picture { anchors.fill: parent; source: root.artFolder + "/run_" + root.frame }
    NumberAnimation on phase { from: 0; to: 6; duration: 480; loops: Animation.Infinite; running: root.galloping && root.visible }
}
