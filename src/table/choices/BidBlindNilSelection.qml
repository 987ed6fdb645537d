import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table

BidBlindNilSelection {
    objectName: "BlindNilSelection"
    anchors.fill: parent
    visible: false
    timeGO: panel.timeHolder
    remainingTime: panel.secondsLabel
    timerAnimator: panel.ringAnimator
    blindNilBtn: blind
    seeCardsBtn: look

    ChoicePanel {
        id: panel
        width: 480
        height: 220
        titleKey: "CHOICE.BLIND_NIL_TITLE"

        BodyText { width: parent.width; height: 84; wrap: true; shrink: true; align: Text.AlignHCenter; key: "CHOICE.BLIND_NIL_MESSAGE" }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gapSmall

            TextButton { id: blind; objectName: "BlindNil"; width: 220; icon: "icons/eye_off"; key: "CHOICE.BLIND_NIL"; tone: "plum" }
            TextButton { id: look; objectName: "SeeCards"; width: 220; icon: "icons/eye"; key: "CHOICE.SEE_CARDS"; tone: "green" }
        }
    }
}
