import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

// One entrance fee: a chip stack and its amount, brass while it is chosen.
KnockOutMapFeeItem {
    id: root
    objectName: "Fee"

    width: 150
    height: 132
    clickSound: false
    contentTxt: amount
    image: stack
    defaultSprite: "items/chips_2"
    selectedSprite: "items/chips_5"
    Accessible.role: Accessible.RadioButton
    Accessible.name: amount.text
    Accessible.checked: isOn

    ButtonFace { tone: root.isOn ? "brass" : "walnut"; pressed: root.pressed; usable: root.usable }
    Picture { id: stack; x: (parent.width - width) / 2; y: 8; width: 96; height: 86 }
    HeadingText { id: amount; objectName: "Amount"; x: 6; y: 94; width: parent.width - 12; height: 32; fontSize: 24; align: Text.AlignHCenter; raised: true }
}
