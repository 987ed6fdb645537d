import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

SuperChallengeButton {
    id: root

    width: 300
    height: Theme.touchSize
    userCount: button.label
    superChallengeBtn: button
    timerAnimator: fill

    TextButton {
        id: button

        objectName: "SuperChallenge"
        anchors.fill: parent
        key: "CHALLENGE.SEND.SUPER"
        icon: "icons/megaphone"
        fontSize: Theme.bodySize
    }
    Groove { id: bar; anchors { left: parent.left; right: parent.right; top: parent.bottom; topMargin: 2 } height: 6; fraction: 0 }
    ClipAnimator {
        id: fill
        Clip { name: "fillTimer"; seconds: 1; Track { target: bar; name: "fraction"; values: [1, 0] } }
    }
}
