import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

// Stands in place of a chat's input and says why. With `actionKey` it has a button.
Panel {
    id: root

    property alias key: words.key
    property alias icon: sign.source
    property alias actionKey: action.key
    readonly property alias label: words
    readonly property alias button: action

    anchors.fill: parent
    visible: false
    variant: "glass"
    shadowed: false

    Icon { id: sign; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 28; source: "icons/lock"; color: Theme.textGold }
    CaptionText {
        id: words

        anchors { fill: parent; margins: 2; leftMargin: 52; rightMargin: Theme.gapSmall + (action.visible ? action.width : 0) }
        color: Theme.text
        wrap: true
        shrink: true
    }
    TextButton {
        id: action

        objectName: "Action"
        anchors.right: parent.right
        width: 150
        height: parent.height
        visible: key !== ""
        fontSize: Theme.bodySize
        tone: "green"
    }
}
