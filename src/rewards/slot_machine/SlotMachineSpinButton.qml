import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// The big round spin button: a tap spins once, a hold keeps spinning.
SlotMachineSpinButton {
    id: root

    readonly property alias face: face

    implicitWidth: 300
    implicitHeight: 120
    btn: press
    spinLocText: caption
    spinInfoLocText: hint
    chipIcon: chip
    btnDefaultSprite: "slot/spin"
    btnPressedSprite: "slot/spin_pressed"

    Button {
        id: press
        objectName: "Spin"
        anchors.fill: parent
        Accessible.name: caption.text

        Picture {
            id: face
            objectName: "SpinFace"
            x: 0
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 120
            source: root.faceSprite
            opacity: root.looksUsable || root.isAutoRun ? 1 : 0.6
        }
        Icon { id: chip; x: 30; anchors.verticalCenter: parent.verticalCenter; size: 72; source: "items/chip"; visible: false }
        Column {
            anchors { left: parent.left; leftMargin: 132; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 0

            TitleText { id: caption; width: parent.width; align: Text.AlignLeft; raised: true }
            CaptionText { id: hint; width: parent.width; color: Theme.textMuted; wrap: true; maxLines: 2 }
        }
    }
}
