import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// A prize cell: the prize's picture and amount, dimmed until it is uncovered.
ScratchItem {
    id: root

    width: 136
    height: 136
    valueText: value
    logo: picture
    filter: dim
    itemAnimator: motion
    slotBackground: ground

    Picture { id: ground; anchors.fill: parent; source: "scratch/spot" }
    Picture { id: picture; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
        width: 64; height: 57 }
    Plate { id: dim; anchors.fill: parent; radius: width / 2; color: Theme.dim; visible: false }
    // A dark band keeps the amount light on dark, on the paper, on the chips and above the veil of a prize that was
    // not won. It stays inside the round spot, so that no edge of it shows beside the foil.
    Plate {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: value.verticalCenter }
        width: Math.min(parent.width - 16, value.implicitWidth + 2 * Theme.gapSmall)
        height: 28
        radius: height / 2
        color: Theme.walnutDark
        edgeWidth: 1
        edgeColor: Theme.hairline
        visible: value.text.length > 0
    }
    CaptionText {
        id: value
        objectName: "Prize"
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 16; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 16 - Theme.gapSmall
        color: Theme.text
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
