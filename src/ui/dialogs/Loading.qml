import QtQuick
import Tessel.Scene
import Tessel.Ui

Loading {
    isPopup: true
    coverPanel: card
    buttonControl: cover
    backButtons: [cover]
    cancelTextGO: hint

    Dimmer { id: cover; objectName: "Cover" }
    // The words stand on a card of their own, as every box's do, rather than on whatever the veil dims.
    Panel {
        id: card
        objectName: "WaitCard"
        anchors { horizontalCenter: parent.horizontalCenter; top: spinner.top; topMargin: -Theme.gapLarge; bottom: hint.bottom; bottomMargin: -Theme.gapLarge }
        width: Math.max(spinner.width, wait.implicitWidth, hint.implicitWidth) + 2 * Theme.gapLarge
    }
    Spinner { id: spinner; anchors { centerIn: parent; verticalCenterOffset: -30 } size: 96 }
    HeadingText {
        id: wait
        objectName: "PleaseWait"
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
