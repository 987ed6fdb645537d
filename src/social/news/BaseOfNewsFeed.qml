import QtQuick
import Tessel.Social

BaseOfNewsFeed {
    id: root

    anchors.fill: parent
    subject: face.subject
    message: face.message
    button: face.button
    buttonText: face.button.label

    NewsFace { id: face; picture: root.picture }
}
