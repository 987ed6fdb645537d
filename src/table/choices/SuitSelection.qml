import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table

SuitSelection {
    component SuitKey: SuitItem {
        id: item

        width: 92
        height: 104
        clickSound: false
        Accessible.role: Accessible.RadioButton
        Accessible.name: name.text

        ButtonFace {
            id: face
            tone: item.isOn ? "turquoise" : "ivory"
            pressed: item.pressed || item.isOn
            usable: item.usable
            opacity: item.usable ? 1 : 0.45

            Picture { x: (parent.width - width) / 2; y: 8; width: 58; height: 58; source: "suits/" + item.suit.toLowerCase() }
            CaptionText { id: name; y: 68; width: parent.width; align: Text.AlignHCenter; shrink: true; key: "CHOICE.SUIT." + item.suit; color: face.colors.text }
        }
    }

    objectName: "SuitSelection"
    anchors.fill: parent
    visible: false
    timeGO: panel.timeHolder
    remainingTime: panel.secondsLabel
    timerAnimator: panel.ringAnimator
    okBtn: ok
    okBtnText: ok.label
    toggleGroup: suits

    ChoicePanel {
        id: panel
        width: 424
        height: 240
        titleKey: "CHOICE.TRUMP_TITLE"

        UIToggleGroupControl {
            id: suits

            Row {
                spacing: Theme.gapSmall

                SuitKey { objectName: "Clubs"; suit: "CLUBS" }
                SuitKey { objectName: "Hearts"; suit: "HEARTS" }
                SuitKey { objectName: "Spades"; suit: "SPADES" }
                SuitKey { objectName: "Diamonds"; suit: "DIAMONDS" }
            }
        }

        TextButton {
            id: ok
            objectName: "Ok"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 200
            key: "CHOICE.TRUMP"
            tone: "green"
        }
    }
}
