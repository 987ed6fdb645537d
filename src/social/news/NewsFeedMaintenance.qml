import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Ui

NewsFeedMaintenance {
    id: root

    anchors.fill: parent
    subject: face.subject
    message: face.message
    button: face.button
    buttonText: face.button.label
    dateTime: start
    maintenanceDescription: description

    NewsFace {
        id: face
        picture: root.picture

        Inset {
            width: parent.width
            height: 104
            visible: start.text !== ""

            BodyText { id: start; x: Theme.gap; width: 170; height: parent.height; wrap: true; shrink: true; bold: true; fontSize: Theme.headingSize; color: Theme.textGold; align: Text.AlignHCenter }
            BodyText { id: description; objectName: "Window"; x: 214; width: parent.width - x - Theme.gap; height: parent.height; wrap: true; shrink: true }
        }
    }
}
