import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table

// The panel of a choice at the table. It stands on the line above the hand, with the turn's ring inside its corner.
Panel {
    id: root

    default property alias content: body.data
    property alias titleKey: title.key
    readonly property alias titleLabel: title
    readonly property alias timeHolder: clock
    readonly property alias secondsLabel: seconds
    readonly property alias ringAnimator: clips

    objectName: "ChoicePanel"
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: -112 }
    variant: "walnut"
    radius: 20
    touchable: true

    NumberAnimation on opacity { running: root.visible; from: 0; to: 1; duration: 140 }

    HeadingText {
        id: title
        // Clear of the ring on either side, so that the title stays in the middle.
        x: clock.width + 12
        y: Theme.gapSmall
        width: parent.width - 2 * x
        height: 40
        align: Text.AlignHCenter
        color: Theme.textGold
    }

    Item { id: body; anchors { fill: parent; margins: Theme.gap; topMargin: 52; bottomMargin: 12 } }

    Plate {
        id: clock
        objectName: "ChoiceTimer"
        x: parent.width - width - 6
        y: 6
        width: 44
        height: 44
        radius: 22
        visible: false
        color: Theme.feltDark
        shadowSize: 4

        Picture {
            id: ring
            anchors.fill: parent
            source: "effects/ring"
            fill: "Radial"
            // In steps too small to see, as the seats' rings fill, so that most frames have nothing to draw.
            fillAmount: Math.floor(turn.progress * 240) / 240
            color: fillAmount > 0.75 ? Theme.coral : Theme.brass
        }
        HeadingText { id: seconds; anchors.centerIn: parent; fontSize: 22 }
        ClipAnimator {
            id: clips
            // At the seats' rings' rate, so that both rings of a turn move in the same frames.
            Clip { id: turn; name: "anTimer"; seconds: 1; framesPerSecond: 30 }
        }
    }
}
