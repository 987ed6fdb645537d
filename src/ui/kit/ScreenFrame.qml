import QtQuick
import Tessel.Scene
import Tessel.Ui

// A whole screen: backdrop, title bar and back button. Children go below the bar; `trailing` items go at its right end.
SceneNode {
    default property alias content: contentArea.data
    property alias trailing: trailingRow.data
    property alias titleKey: titleText.key
    property alias backdropSource: wall.source
    property real padding: Theme.gap
    readonly property alias titleLabel: titleText
    readonly property alias backButton: backIcon
    readonly property alias body: contentArea

    anchors.fill: parent

    Backdrop { id: wall }
    Item {
        id: contentArea
        anchors { fill: parent; margins: parent.padding; topMargin: Theme.barHeight + parent.padding }
    }
    TitleBar {
        IconButton { id: backIcon; objectName: "Back"; x: Theme.gap; y: 7; icon: "icons/back"; key: "BACK"; tone: "brass" }
        TitleText {
            id: titleText
            anchors { left: backIcon.right; right: trailingRow.left; margins: Theme.gap; verticalCenter: backIcon.verticalCenter }
            align: Text.AlignLeft
        }
        Row {
            id: trailingRow
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: backIcon.verticalCenter }
            spacing: Theme.gapSmall
        }
    }
}
