import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import Tessel.Store

// No life is left: buy one while the window is open, or start again from the first stage.
KnockoutInsufficientLivePopover {
    objectName: "NoLives"
    anchors.fill: parent
    visible: false
    timerText: left
    button: buy
    startOverBtn: again
    buttonsCanvasGroup: choices
    closeButtons: [frame.closeButton, frame.dimmer]

    PopupFrame {
        id: frame
        titleKey: "KNOCKOUT.INSUFFICIENT_LIVE.TITLE"
        panelWidth: 640
        panelHeight: 440

        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 72; source: "items/life" }
        BodyText { objectName: "Message"; y: 80; width: parent.width; height: 64; key: "KNOCKOUT.INSUFFICIENT_LIVE.MESSAGE"; wrap: true; balanced: true; align: Text.AlignHCenter }
        Row {
            y: 150
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapSmall

            Icon { y: 4; size: 28; source: "icons/clock"; color: Theme.textGold }
            HeadingText { id: left; objectName: "TimeLeft"; height: 36; color: Theme.textGold }
        }
        SceneNode {
            id: choices
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 88

            TextButton {
                id: again
                objectName: "StartOver"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: (parent.width - Theme.gap) / 2
                height: 72
                key: "KNOCKOUT.INSUFFICIENT_LIVE.START_OVER"
                icon: "icons/refresh"
                tone: "coral"
            }
            TesselExchangeButtonPrefab { id: buy; objectName: "BuyLife"; anchors.right: parent.right; width: again.width; height: 88 }
        }
    }
}
