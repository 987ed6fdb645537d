import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

ContactUs {
    typesDropDown: types
    subjectDropDown: subjects
    emailInputField: email
    messageInputField: words
    sendButton: send
    uiUpdater: UIUpdaterByState { states: [loading, form, unanswered]; unansweredState: 2 }
    retryButton: unanswered.button

    // Blinks around the control that it stands in.
    component Required: Plate {
        id: ring

        objectName: "Required"
        anchors { fill: parent; margins: -3 }
        opacity: 0
        radius: 14
        color: "transparent"
        edgeWidth: 4
        edgeColor: Theme.coral

        ClipAnimator {
            Clip { name: "FieldRequired"; seconds: 1.4; Track { target: ring; name: "opacity"; values: [1, 0.3, 1, 0.3, 1, 1, 0] } }
        }
    }

    Spinner { id: loading; anchors.centerIn: parent }
    UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "CONTACT_US.NO_ANSWER" }
    Item {
        id: form

        readonly property real half: (width - Theme.gap) / 2

        anchors.fill: parent

        TextField { id: email; objectName: "Email"; width: parent.width; icon: "icons/mail"; placeholderKey: "CONTACT_US.EMAIL"; characterLimit: 254; Required {} }
        UIDropDownPrefab { id: types; objectName: "Type"; y: 70; width: form.half; Required {} }
        UIDropDownPrefab { id: subjects; objectName: "Subject"; x: form.half + Theme.gap; y: 70; width: form.half; Required {} }
        TextBox {
            id: words
            objectName: "Words"
            anchors { fill: parent; topMargin: 140; bottomMargin: 74 }
            placeholderKey: "CONTACT_US.MESSAGE"
            characterLimit: 2000

            Required {}
        }
        TextButton {
            id: send
            objectName: "Send"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 280
            key: "CONTACT_US.SEND"
            icon: "icons/send"
            tone: "green"
        }
    }
}
