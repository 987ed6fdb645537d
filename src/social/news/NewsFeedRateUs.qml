import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

NewsFeedRateUs {
    id: root

    anchors.fill: parent
    subject: face.subject
    message: face.message
    button: face.button
    hasOwnAction: true
    starButtons: [one, two, three, four, five]
    messageInputField: words

    component Star: Button {
        required property int rate
        required property int given

        objectName: "Star" + rate
        width: 72
        height: 72
        Accessible.name: String(rate)

        Picture { anchors.fill: parent; source: parent.given >= parent.rate ? "items/star" : "items/star_empty" }
    }

    NewsFace {
        id: face
        button.key: "NEWSFEED.SEND_RATING"

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapSmall

            Star { id: one; rate: 1; given: root.rateValue }
            Star { id: two; rate: 2; given: root.rateValue }
            Star { id: three; rate: 3; given: root.rateValue }
            Star { id: four; rate: 4; given: root.rateValue }
            Star { id: five; rate: 5; given: root.rateValue }
        }
        TextBox { id: words; objectName: "Opinion"; width: parent.width; height: 110; characterLimit: 500; placeholderKey: "NEWSFEED.RATING_HINT" }
    }
}
