import QtQuick
import Tessel.Scene
import Tessel.Ui

Loading {
    isPopup: true
    buttonControl: cover
    backButtons: [cover]
    cancelTextGO: hint

    Dimmer { id: cover; objectName: "Cover" }
    Spinner { id: spinner; anchors { centerIn: parent; verticalCenterOffset: -30 } size: 96 }
    HeadingText {
        id: wait
        anchors { horizontalCenter: parent.horizontalCenter; top: spinner.bottom; topMargin: Theme.gap }
        key: "LOADING.PLEASE_WAIT"
    }
    BodyText {
        id: hint
        objectName: "CancelHint"
        anchors { horizontalCenter: parent.horizontalCenter; top: wait.bottom; topMargin: Theme.gapSmall }
        key: "LOADING.TAP_TO_CANCEL"
        color: Theme.textMuted
    }
}
