import QtQuick
import Tessel.Scene
import Tessel.Tutorials
import Tessel.Ui

TutorialDialogueController {
    id: overlay

    // Dims a corner button as the result's veil dims the table's own beside it.
    component UnderVeil: Plate {
        anchors.fill: parent
        visible: overlay.isUnderResult
        radius: Math.min(width, height) / 2
        color: Theme.dim
    }

    component Flag: SeatMarkerPrefab {
        property alias source: cloth.source

        objectName: "TeamFlag"
        width: 76
        height: 76
        offset: Qt.point(128, 6)

        Picture { id: cloth; anchors.fill: parent }
    }

    objectName: "TutorialOverlay"
    anchors.fill: parent
    clickSound: false
    backgroundRect: dark
    cutoutRect: cutout
    dialogueBoxBG: backdrop
    dialogueBoxRect: box
    handRect: hand
    exitButton: leave
    menuBtn: tableMenu
    pileInfoRect: pile
    pileInfoTextObj: pileText
    defaultFirstLetterColor: Theme.positive
    redFlag: Flag { source: "guide/flag_red" }
    blueFlag: Flag { source: "guide/flag_blue" }
    frameRect: frame

    Rectangle { id: backdrop; anchors.fill: parent; color: Qt.alpha(Theme.dim, 1) }

    HoleMask {
        id: dark

        anchors.fill: parent
        visible: false
        color: Qt.alpha(Theme.dim, 0.62)
        cornerRadius: 14
        hole: opening

        SceneNode {
            id: cutout

            // A little air around what is shown.
            Item {
                id: opening

                objectName: "TutorialHole"
                anchors { fill: parent; margins: -6 }
                visible: cutout.width > 0

                Plate { anchors.fill: parent; visible: !dark.hasSprite; radius: dark.cornerRadius; color: "transparent"; edgeColor: Theme.brass; edgeWidth: 3 }
            }
        }
    }

    SceneNode {
        id: frame

        objectName: "FinishFrame"
        visible: false

        Rectangle { anchors.fill: parent; radius: 14; color: "transparent"; border { color: overlay.frameColor; width: 5 } }
    }

    SeatMarkerPrefab {
        id: pile

        objectName: "PileInfo"
        width: pileText.width + 2 * Theme.gap
        height: 48
        offset: Qt.point(104 + width / 2, 12)
        keepsOffCards: true

        Panel { anchors.fill: parent; variant: "walnut"; radius: height / 2 }
        HeadingText { id: pileText; anchors.centerIn: parent; shrink: false; color: Theme.text }
    }

    // Over the table's own menu button, which the dark layer covers, so that the table shows one.
    IconButton {
        id: tableMenu

        objectName: "TutorialMenu"
        anchors {
            left: parent.left
            top: parent.top
            leftMargin: Theme.gapSmall + overlay.menuButtonInset.x
            topMargin: Theme.gapSmall + overlay.menuButtonInset.y
        }
        visible: false
        icon: "icons/menu"
        key: "TUTORIAL.GENERAL.MENU"
        tone: "walnut"

        UnderVeil {}
    }
    IconButton {
        id: leave

        objectName: "TutorialExit"
        anchors {
            right: parent.right
            top: parent.top
            rightMargin: Theme.gapSmall + overlay.cornerButtonsInset.x
            topMargin: Theme.gapSmall + overlay.cornerButtonsInset.y
        }
        icon: "icons/exit"
        key: "TUTORIAL.GENERAL.EXIT"
        tone: "coral"

        UnderVeil {}
    }

    DialogueBoxPrefab { id: box; objectName: "Dialogue" }
    // Drawn on the layer itself, above the controls that a step lifts there, since it points at them.
    PointingHandPrefab { id: hand; parent: overlay.parent; z: 1000; visible: overlay.visible }
}
