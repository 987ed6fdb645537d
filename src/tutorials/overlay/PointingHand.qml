import QtQuick
import Tessel.Scene
import Tessel.Tutorials

PointingHand {
    handImg: glove
    handAnimator: animator

    // The fingertip is on the node.
    Picture { id: glove; objectName: "TutorialHand"; x: -26; y: -3; width: 66; height: 82; visible: false; source: "guide/hand" }

    ClipAnimator {
        id: animator

        Clip {
            name: "Stationary"
            Track { target: glove; name: "y"; values: [-3, -3] }
        }
        // The tap only decorates a tour that waits for the player, so it moves as often as the lobby's other loops.
        Clip {
            name: "Animate"; seconds: 0.9; loop: true; framesPerSecond: 30
            Track { target: glove; name: "y"; values: [-3, 14, -3] }
        }
    }
}
