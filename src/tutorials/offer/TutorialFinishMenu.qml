import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Tutorials

TutorialFinishMenu {
    id: root

    isPopup: true
    coverPanel: frame.panel
    restartButton: restart
    goOnlineButton: online

    PopupFrame {
        id: frame
        titleKey: "TUTORIAL.FINISH.TITLE"
        panelWidth: 760
        panelHeight: 450
        closable: false

        Picture {
            id: guide
            anchors { left: parent.left; top: parent.top }
            width: 240
            height: 225
            source: "guide/cheer"
        }
        Column {
            anchors { left: guide.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: guide.verticalCenter }
            spacing: Theme.gap

            HeadingText { objectName: "GameName"; width: parent.width; key: root.gameNameKey; color: Theme.textGold; align: Text.AlignHCenter }
            BodyText { objectName: "Body"; width: parent.width; key: "TUTORIAL.FINISH.BODY"; wrap: true; align: Text.AlignHCenter; fontSize: Theme.headingSize }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gapLarge

            TextButton { id: restart; objectName: "Restart"; width: 270; height: 66; key: "TUTORIAL.FINISH.RESTART"; tone: "turquoise"; icon: "icons/refresh" }
            TextButton { id: online; objectName: "GoOnline"; width: 310; height: 66; key: "TUTORIAL.FINISH.GO_ONLINE"; tone: "green"; icon: "icons/play" }
        }
    }
}
