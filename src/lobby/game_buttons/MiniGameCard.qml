import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

MainMenuMiniGameBtn {
    id: root

    property alias key: poster.key
    property alias noteKey: note.key
    property alias art: poster.art
    property alias variant: poster.variant
    property bool held: pressed
    // A lock laid over the card; its level caption takes the note's place while it shows.
    property Item lock: null

    anchors.fill: parent
    Accessible.role: Accessible.Button
    Accessible.name: poster.label.text

    PosterLook { id: poster; pressed: root.held }
    CaptionText {
        id: note
        anchors { left: play.left; right: play.right; bottom: play.top; bottomMargin: 6 }
        height: 56
        wrap: true
        shrink: true
        align: Text.AlignHCenter
        color: Theme.text
        visible: !root.lock || !root.lock.visible
    }
    PlayFace { id: play; objectName: "MiniPlay"; pressed: root.held }
}
