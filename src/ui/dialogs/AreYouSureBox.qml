import QtQuick
import Tessel.Scene
import Tessel.Ui

AreYouSureBox {
    isPopup: true
    coverPanel: frame.panel
    title: frame.titleLabel
    message: question
    checkBoxMsg: check.label
    toggle: check
    toggleStates: UIUpdaterByState { states: [null, check] }
    yesButton: yes
    backButtons: [no, frame.closeButton]

    PopupFrame {
        id: frame
        panelWidth: 620
        panelHeight: check.visible ? 400 : 340

        BodyText {
            id: question
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: check.visible ? check.top : answers.top }
            wrap: true
            balanced: true
            shrink: true
            fontSize: Theme.headingSize
            align: Text.AlignHCenter
        }
        CheckToggle {
            id: check
            objectName: "CheckBox"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: answers.top; bottomMargin: Theme.gap }
            width: Math.min(implicitWidth, parent.width)
        }
        Row {
            id: answers
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            TextButton { id: no; objectName: "No"; width: 200; tone: "coral"; key: "NO" }
            TextButton { id: yes; objectName: "Yes"; width: 200; tone: "green"; key: "YES" }
        }
    }
}
