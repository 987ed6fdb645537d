import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

NewsFeedRateUsMarket {
    id: root

    anchors.fill: parent
    subject: face.subject
    message: face.message
    button: face.button
    hasOwnAction: true
    tesselText: number
    copyButton: copy

    NewsFace {
        id: face
        picture: "guide/cheer"
        message.key: "NEWSFEED.RATE_MESSAGE"
        button.key: "NEWSFEED.RATE_ON_STORE"
        button.icon: "icons/star"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            BodyText { id: number; height: copy.height; key: "NEWSFEED.YOUR_NUMBER" }
            IconButton { id: copy; objectName: "Copy"; icon: "icons/copy"; key: "NEWSFEED.COPY"; tone: "turquoise" }
        }
    }
}
