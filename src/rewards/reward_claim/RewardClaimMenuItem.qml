import QtQuick
import Tessel.Rewards
import Tessel.Scene
import Tessel.Ui

RewardClaimMenuItem {
    id: root
    objectName: "RewardCell"
    width: 290
    height: 100
    iconBg: halo
    icon: sign
    iconRep: flyer
    particleSystem: sparks
    animator: motion
    valueText: amount

    Panel { anchors { fill: parent; topMargin: 14; bottomMargin: 14; leftMargin: 30 } variant: "walnut"; radius: height / 2; shadowed: false }
    Icon { id: halo; anchors.centerIn: sign; size: 150; color: Theme.brassLight; opacity: 0.7 }
    Icon { id: sign; anchors.verticalCenter: parent.verticalCenter; size: 92; resolution: 1.5 }
    TitleText { id: amount; anchors { fill: parent; leftMargin: 98; rightMargin: Theme.gap } }
    ParticleEmitter { id: sparks; anchors.fill: sign; sprites: [root.particleSprite]; burst: 14; particleSize: 30; lifeSeconds: 0.9 }
    Icon { id: flyer; size: 120; visible: false }

    ClipAnimator {
        id: motion
        Clip { name: "Spin"; seconds: 0.5; Track { target: sign; name: "scale"; values: [0, 1.25, 1] } Track { target: sign; name: "rotation"; values: [-180, 0] } }
        Clip { name: "Pop"; seconds: 0.5; Track { target: sign; name: "scale"; values: [0, 1.25, 1] } Track { target: sign; name: "rotation"; values: [0, 8, 0] } }
    }
}
