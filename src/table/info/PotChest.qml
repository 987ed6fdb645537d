import QtQuick
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

PotRewardItem {
    width: 48
    height: 44
    animator: clips

    Picture { id: chest; anchors.fill: parent; source: breaking.progress > 0.4 ? "items/chest_gold_open" : "items/chest_gold"; resolution: 1.5 }
    ClipAnimator {
        id: clips
        Clip { id: breaking; name: "Base Layer.PotBroken"; seconds: 0.6; Track { target: chest; name: "scale"; values: [1, 1.6, 1] } }
    }
}
