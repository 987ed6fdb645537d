import QtQuick
import Tessel.Scene
import Tessel.Tutorials
import Tessel.Ui

DialogueBox {
    id: box

    readonly property color blue: Theme.surfaces.cobalt.bottom

    visible: false
    neededHeight: words.implicitHeight + 18
    dialogueText: words
    dialogueImageBGObj: easel
    dialogueImageOutside: outside
    dialogueImageInside: inside
    dialogueBubbleBlueArrowedRect: tailFrame
    lumoRect: lumo
    tutorialGirl: guide
    nextButton: next
    exitButtonOnDialogue: leave
    girlWithPoses: [
        GirlWithPose { pose: "HAND_UP"; img: "guide/hand_up" },
        GirlWithPose { pose: "HANDS_TIED_FRONT"; img: "guide/hands_tied" },
        GirlWithPose { pose: "SERVING_WITH_ONE_HAND"; img: "guide/serving" }
    ]

    Panel {
        id: easel

        objectName: "DialoguePicture"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: Theme.gapSmall }
        width: 400
        height: 124
        visible: false
        variant: "walnut"

        Picture { id: outside; anchors { fill: parent; margins: 10 } }
    }

    SceneNode {
        id: lumo

        width: 400
        height: 400

        Picture { id: guide; objectName: "Guide"; anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140; source: "guide/hand_up" }
    }

    SpeechBubble {
        color: box.bubble === "WHITE" ? Theme.ivory : box.blue
        arrow: {
            const side = ({ WHITE: box.whiteArrow, BLUE: box.blueArrow })[box.bubble] ?? "";
            return box.isArrowMirrored ? (({ LEFT: "RIGHT", RIGHT: "LEFT" })[side] ?? side) : side;
        }
        tailShift: box.tailShift
    }
    SceneNode {
        id: tailFrame

        anchors.fill: parent
        visible: box.bubble === "BLUE_ARROWED"

        // Points left. It leaves the bubble's rim `rim` units in from its tip, the rest lying inside the bubble, and
        // turns there to the guide where C++ has aimed it; else it stands at the middle of his side.
        Picture {
            id: turnedTail

            readonly property real rim: 24

            objectName: "BubbleTail"
            x: (box.isTailAimed ? box.tailAt.x : 0) - rim
            y: (box.isTailAimed ? box.tailAt.y : parent.height / 2) - height / 2
            width: 30
            height: 24
            source: "guide/tail_turned"
            color: box.blue
            transform: Rotation { origin.x: turnedTail.rim; origin.y: turnedTail.height / 2; angle: box.isTailAimed ? box.tailTurn : 0 }

            Picture { anchors.fill: parent; source: "guide/tail_turned_edge" }
        }
    }

    Picture { id: inside; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 64; height: 64; visible: false }
    BodyText {
        id: words

        objectName: "DialogueText"
        x: inside.visible ? 86 : 18
        anchors.verticalCenter: parent.verticalCenter
        width: box.width - x - (next.visible || leave.visible ? 38 : 18)
        wrap: true
        fontSize: 19
        weight: box.isBold ? Font.Bold : Font.DemiBold
        color: box.bubble === "WHITE" ? Theme.ink : Theme.text
    }

    IconButton {
        id: next

        objectName: "TutorialNext"
        x: box.width - width / 2
        y: box.height - height + 12
        size: 64
        icon: "icons/forward"
        key: "TUTORIAL.GENERAL.NEXT"
        tone: "green"
    }
    IconButton {
        id: leave

        objectName: "TutorialDialogueExit"
        x: box.width - width / 2
        y: -height / 2
        visible: false
        icon: "icons/close"
        key: "TUTORIAL.GENERAL.EXIT"
        tone: "coral"
    }
}
