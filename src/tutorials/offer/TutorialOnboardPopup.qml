import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Tutorials

TutorialOnboardPopup {
    id: root

    isPopup: true
    coverPanel: frame.panel
    bodyText: body
    playAndWinBtnText: play.label
    rewardIcon: chest
    skipButton: skip
    playButton: play
    backButtons: [frame.closeButton]

    PopupFrame {
        id: frame

        titleKey: "TUTORIAL.ONBOARDING.TITLE"
        panelWidth: 780
        panelHeight: 470

        Picture {
            id: guide
            anchors { left: parent.left; top: parent.top; topMargin: 6 }
            width: 240
            height: 225
            source: "guide/welcome"
        }
        Item {
            id: words
            anchors { left: guide.right; leftMargin: Theme.gap; right: parent.right; top: parent.top; bottom: buttons.top; bottomMargin: Theme.gap }

            Picture {
                id: chest
                objectName: "RewardIcon"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 150
                height: 135
                source: "items/chest_gold"
            }
            BodyText {
                id: body
                objectName: "Body"
                anchors { left: parent.left; right: chest.visible ? chest.left : parent.right; rightMargin: chest.visible ? Theme.gap : 0 }
                height: parent.height
                wrap: true
                shrink: true
                verticalAlign: Text.AlignVCenter
                fontSize: Theme.headingSize
            }
        }
        Row {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gapLarge

            TextButton { id: skip; objectName: "Skip"; width: 250; height: 66; key: "TUTORIAL.ONBOARDING.SKIP_BTN"; tone: "walnut"; icon: "icons/skip" }
            TextButton { id: play; objectName: "Play"; width: 330; height: 66; key: "TUTORIAL.ONBOARDING.PLAY_BTN"; tone: "green"; icon: "icons/book" }
        }
    }
}
