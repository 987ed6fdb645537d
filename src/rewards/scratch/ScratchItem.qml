import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// A prize cell: the prize's picture and amount, dimmed until it is uncovered.
ScratchItem {
    id: root

    width: 104
    height: 104
    valueText: value
    logo: picture
    filter: dim
    itemAnimator: motion
    slotBackground: ground

    Picture { id: ground; anchors.fill: parent; source: "scratch/spot" }
    Picture { id: picture; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
        width: 58; height: 52 }
    Plate { id: dim; anchors.fill: parent; radius: width / 2; color: Theme.dim; visible: false }
    CaptionText {
        id: value
        objectName: "Prize"
        anchors { bottom: parent.bottom; bottomMargin: 12; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 16
        // Above the veil of a prize that was not won, and light there, so that it stays readable.
        color: dim.visible ? Theme.text : Theme.ink
        bold: true
        align: Text.AlignHCenter
        shrink: true
    }
    ClipAnimator {
        id: motion
        defaultClip: "Idle"
        Clip { name: "Idle" }
        Clip {
            name: "Win"; trigger: "win"; seconds: 0.6
            Track { target: root; name: "scale"; values: [1, 1.2, 0.95, 1.08] }
        }
    }
}
