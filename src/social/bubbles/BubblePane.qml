import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

// The well in which the rows of a BaseOfBubbleMessaging scroll.
Inset {
    readonly property alias view: pane
    readonly property alias rows: column

    ScrollPane {
        id: pane

        objectName: "Conversation"
        anchors { fill: parent; margins: 2; leftMargin: 10; rightMargin: 14 }

        Column { id: column; width: pane.width; padding: 0; topPadding: 10; bottomPadding: 10; spacing: Theme.gapSmall }
    }
}
