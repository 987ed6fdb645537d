import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

ReportUserMenu {
    // Shakes its parent, to say that something is missing there.
    component Shake: ClipAnimator {
        id: shake

        Clip { name: "NoReportSelected"; seconds: 0.4; Track { target: shake.parent; name: "rotation"; values: [0, -2, 2, -1, 1, 0] } }
    }
    component Reason: CheckToggle {
        id: box

        readonly property ReportArgs entry: ReportArgs { toggle: box; reason: box.objectName; animator: refusal }

        width: 320
        key: "REPORT.REASON." + objectName

        Shake { id: refusal }
    }

    objectName: "ReportUser"
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton]
    reportArgs: [photo.entry, name.entry, chat.entry, cheating.entry, others.entry]
    otherInputField: comment
    otherInputAnimator: commentRefusal
    blockButton: send

    PopupFrame {
        id: frame

        titleKey: "REPORT.TITLE"
        panelWidth: 700
        panelHeight: 530

        BodyText { width: parent.width; key: "REPORT.QUESTION"; color: Theme.textGold }
        Grid {
            y: 36
            columns: 2
            columnSpacing: 12

            Reason { id: photo; objectName: "UnsuitableProfilePhoto" }
            Reason { id: name; objectName: "UnsuitableProfileName" }
            Reason { id: chat; objectName: "UnsuitableChat" }
            Reason { id: cheating; objectName: "Cheating" }
            Reason { id: others; objectName: "Others" }
        }
        TextBox {
            id: comment

            objectName: "Comment"
            y: 214
            width: parent.width
            placeholderKey: "REPORT.COMMENT"
            characterLimit: 300

            Shake { id: commentRefusal }
        }
        TextButton {
            id: send

            objectName: "Send"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 260
            icon: "icons/flag"
            key: "REPORT.SEND"
            tone: "coral"
        }
    }
}
