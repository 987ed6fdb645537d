import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

NewsFeedKnockout {
    id: root

    anchors.fill: parent
    subject: face.subject
    message: face.message
    button: face.button
    buttonText: face.button.label
    hasOwnAction: true
    remainingTime: timeLeft
    gameTypeIcon: game

    NewsFace {
        id: face
        picture: root.picture

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Picture { id: game; width: 104; height: 80 }
            Icon { anchors.verticalCenter: parent.verticalCenter; visible: timeLeft.text !== ""; size: 34; source: "icons/clock"; color: Theme.brass }
            HeadingText { id: timeLeft; objectName: "TimeLeft"; height: 80; color: Theme.textGold }
        }
    }
}
