import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

// The line to type into, and its send button.
Item {
    readonly property alias field: line
    readonly property alias button: send

    implicitHeight: Theme.touchSize

    TextField {
        id: line

        objectName: "Input"
        width: parent.width - send.width - Theme.gapSmall
        placeholderKey: "CHAT.PLACEHOLDER"
        characterLimit: 200
    }
    IconButton { id: send; objectName: "Send"; anchors.right: parent.right; icon: "icons/send"; key: "CHAT.SEND"; tone: "green" }
}
