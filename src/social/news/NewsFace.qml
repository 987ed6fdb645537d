import QtQuick
import Tessel.Scene
import Tessel.Ui

// The layout that most entries share: a picture beside the subject and the message, and a button below.
// Children go between the message and the button.
Item {
    id: root

    default property alias extras: extraColumn.data
    property string picture
    readonly property alias subject: subjectText
    readonly property alias message: messageText
    readonly property alias button: actionButton
    readonly property real textX: picture === "" ? 0 : art.width + Theme.gapLarge

    anchors.fill: parent

    HeadingText { id: subjectText; objectName: "Subject"; width: parent.width; height: 44; fontSize: Theme.titleSize; color: Theme.textGold; align: Text.AlignLeft }
    Divider { y: 52; width: parent.width }
    Picture { id: art; y: 72; width: 190; height: 190; source: root.picture }
    ScrollPane {
        id: pane
        anchors { fill: parent; leftMargin: root.textX; topMargin: 72; bottomMargin: extraColumn.height + 84 }

        BodyText { id: messageText; objectName: "Message"; width: pane.width; wrap: true; fontSize: 23 }
    }
    Column {
        id: extraColumn
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 76 }
        spacing: Theme.gapSmall
    }
    TextButton {
        id: actionButton
        objectName: "Action"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 280
        tone: "green"
    }
}
