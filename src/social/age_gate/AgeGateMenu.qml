import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

AgeGateMenu {
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton]
    ageText: age
    continueBtn: proceed
    fieldRequiredAnimator: nudge

    PopupFrame {
        id: frame

        titleKey: "AGE_GATE.TITLE"
        panelWidth: 700
        panelHeight: 410

        Picture { id: guide; anchors.verticalCenter: parent.verticalCenter; width: 272; height: 255; source: "guide/welcome" }

        Item {
            anchors { fill: parent; leftMargin: guide.width + Theme.gap }

            BodyText { width: parent.width; height: 104; key: "AGE_GATE.QUESTION"; wrap: true; shrink: true; align: Text.AlignHCenter }

            TextField {
                id: age

                objectName: "Age"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: required.top; bottomMargin: Theme.gapSmall }
                width: 200
                height: 64
                placeholderKey: "AGE_GATE.PLACEHOLDER"
                align: Text.AlignHCenter
                inputMethodHints: Qt.ImhDigitsOnly
                transform: Translate { id: shake }
            }

            CaptionText {
                id: required

                objectName: "Required"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: proceed.top; bottomMargin: Theme.gap }
                key: "AGE_GATE.FIELD_REQUIRED"
                color: Theme.negative
                opacity: 0
            }

            TextButton {
                id: proceed

                objectName: "Continue"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 260
                height: 64
                key: "AGE_GATE.CONTINUE"
                tone: "green"
            }
        }
    }

    ClipAnimator {
        id: nudge

        defaultClip: "Idle"

        Clip {
            name: "Idle"
            Track { target: required; name: "opacity"; values: [0, 0] }
            Track { target: shake; name: "x"; values: [0, 0] }
        }
        Clip {
            name: "FieldRequired"; seconds: 0.4
            Track { target: required; name: "opacity"; values: [0, 1, 1] }
            Track { target: shake; name: "x"; values: [0, -12, 10, -8, 5, 0] }
        }
    }
}
