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
        Clip {
            name: "Animate"; seconds: 0.9; loop: true
            Track { target: glove; name: "y"; values: [-3, 14, -3] }
        }
    }
}
