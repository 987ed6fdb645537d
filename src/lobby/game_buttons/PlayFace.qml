import QtQuick
import Tessel.Scene
import Tessel.Ui

// The green key at the foot of a card that is a button as a whole.
Item {
    property alias key: caption.key
    property alias tone: face.tone
    property alias pressed: face.pressed

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
    height: 60

    ButtonFace {
        id: face
        tone: "green"

        ButtonCaption { id: caption; key: "LOBBY.PLAY"; color: face.colors.text }
    }
}
