import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

LevelUp {
    id: root

    isPopup: true
    level: newLevel
    reward: chips
    star: bigStar
    title: ribbon
    hideButton: veil
    animator: show
    // A firework goes when the screen hides.
    fireworkParticle: BaseOfDestroyable {
        objectName: "Firework"

        ParticleEmitter {
            sprites: ["effects/sparkle", "effects/confetti", "effects/disc"]
            colors: [Theme.brassLight, Theme.coral, Theme.turquoise, Theme.ivory]
            burst: 26
            particleSize: 18
            speed: 220
            gravity: 160
            playOnActivate: true
        }
    }

    ClipAnimator {
        id: show
        defaultClip: "Base Layer.Levelup"

        Clip {
            name: "Base Layer.Levelup"
            seconds: 7.5

            Track { target: veil; name: "opacity"; values: [0, 1, 1, 0]; times: [0, 0.03, 0.85, 0.97] }
            Track { target: starArt; name: "scale"; values: [0.2, 1.15, 1, 1, 0.15]; times: [0, 0.05, 0.08, 0.85, 1] }
            Track { target: rays; name: "rotation"; values: [0, 90]; ease: "Linear" }
        }
    }
    Dimmer {
        id: veil
        objectName: "Dismiss"
        Accessible.role: Accessible.Button
        Accessible.name: hint.text

        Rectangle { anchors.fill: parent; color: Theme.shade }
        Picture { id: rays; anchors { centerIn: parent; verticalCenterOffset: -67 } width: 560; height: 560; source: "effects/rays"; opacity: 0.7 }
        Column {
            y: root.height / 2 + 60
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapSmall

            TitleText { id: newLevel; objectName: "Level"; width: 520; fontSize: Theme.displaySize }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                Icon { size: 52; source: "items/chip" }
                HeadingText { id: chips; objectName: "Reward"; height: 52; fontSize: 40; raised: true }
            }
            BodyText { width: 520; key: "LEVEL_UP.WAITS"; align: Text.AlignHCenter }
            CaptionText { id: hint; width: 520; height: 44; key: "LOBBY.TAP_TO_CONTINUE"; align: Text.AlignHCenter }
        }
    }
    SceneNode {
        id: bigStar
        objectName: "Star"
        width: 240
        height: 240

        Picture { id: starArt; anchors.fill: parent; source: "items/star" }
    }
    RibbonTitle {
        id: ribbon

        objectName: "Title"
        anchors { centerIn: parent; verticalCenterOffset: -238 }
        width: 520
        opacity: veil.opacity
        key: "LEVEL_UP.TITLE"
    }
}
