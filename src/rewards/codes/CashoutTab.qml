import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

CashoutTab {
    id: root

    objectName: "CashOut"
    inputField: code
    inputAnimator: inputMotion
    cashoutBtn: redeem
    cashBtnText: redeem.label
    clearBtn: clear
    outputText: output
    footerAnimator: footerMotion
    infoParent: checklist
    infoTemplate: CashoutInfoPrefab {}
    failedWaitTimes: [5000, 30000, 60000]

    Panel {
        anchors { fill: parent; margins: Theme.gapSmall }
        variant: "walnut"

        Column {
            anchors { fill: parent; margins: Theme.gapLarge }
            spacing: Theme.gap

            HeadingText { width: parent.width; key: "CASH_OUT.TITLE"; color: Theme.textGold }
            BodyText { width: parent.width; key: "CASH_OUT.DESCRIPTION"; wrap: true; maxLines: 2; shrink: true }
            Row {
                spacing: Theme.gap

                Item {
                    id: field
                    width: 420
                    height: Theme.touchSize

                    TextField { id: code; objectName: "Code"; anchors.fill: parent; placeholderKey: "CASH_OUT.PLACEHOLDER"; characterLimit: 24; icon: "icons/ticket" }
                    IconButton { id: clear; objectName: "Clear"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } icon: "icons/close"; key: "CASH_OUT.CLEAR"; flat: true; visible: false }
                }
                TextButton { id: redeem; objectName: "Redeem"; width: 240; height: Theme.touchSize; tone: "green" }
            }
            Item {
                width: parent.width
                height: 34

                BodyText { id: output; objectName: "Output"; width: parent.width; color: Theme.negative; visible: root.showsOutput; shrink: true }
            }
            Column { id: checklist; spacing: Theme.gapTiny }
        }
    }
    ClipAnimator {
        id: inputMotion
        Clip { name: "FieldRequired"; seconds: 0.4; Track { target: field; name: "x"; values: [0, -10, 10, -6, 6, 0] } }
    }
    ClipAnimator {
        id: footerMotion
        Clip { name: "WITH_TEXT"; seconds: 0.25; Track { target: output; name: "opacity"; values: [0, 1] } }
        Clip { name: "WITHOUT_TEXT"; seconds: 0.1 }
    }
}
