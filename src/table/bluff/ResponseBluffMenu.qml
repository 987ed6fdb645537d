import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table

// The answers stand on either side of the card in question.
ResponseBluffMenu {
    objectName: "BluffAnswer"
    width: 540
    height: 64
    visible: false
    bluffBtn: doubt
    believeBtn: believe
    tooltips: [doubtTip, believeTip]

    TextButton {
        id: believe
        objectName: "Believe"
        width: 190
        height: parent.height
        icon: "icons/check"
        key: "BLUFF.BELIEVE"
        tone: "green"

        UITooltipPrefab { id: believeTip; x: 95; maxWidth: 200; autoHideTime: 6; key: "BLUFF.BELIEVE_TIP" }
    }
    TextButton {
        id: doubt
        objectName: "Bluff"
        anchors.right: parent.right
        width: 190
        height: parent.height
        icon: "icons/eye"
        key: "BLUFF.CALL"
        tone: "coral"

        UITooltipPrefab { id: doubtTip; x: 95; maxWidth: 200; autoHideTime: 6; key: "BLUFF.CALL_TIP" }
    }
}
