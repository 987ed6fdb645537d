import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

// The frame that both table popovers share. Children go at the right of the game's picture.
PopupFrame {
    id: root

    default property alias choices: choiceArea.data
    property alias actionKey: action.key
    property alias actionIcon: action.icon
    property alias actionTone: action.tone
    readonly property alias actionButton: action
    readonly property alias voiceToggle: voice
    readonly property alias picture: art
    readonly property UIUpdaterByState availability: UIUpdaterByState { states: [offer, closed] }

    panelWidth: 760
    panelHeight: 440
    content: [
        EmptyNote { id: closed; anchors.centerIn: parent; visible: false; key: "ROOM_SELECTION.NO_ROOMS" },
        Item {
            id: offer
            anchors.fill: parent

            Picture { id: art; width: 230; height: 230 }
            SwitchToggle { id: voice; objectName: "Voice"; anchors.verticalCenter: action.verticalCenter; width: 230; key: "SETTINGS.VOICE_CHAT" }
            TextButton { id: action; objectName: "Action"; anchors { left: choiceArea.left; right: parent.right; bottom: parent.bottom } height: 68; fontSize: 26; tone: "green" }
            Item { id: choiceArea; anchors { fill: parent; leftMargin: 260; bottomMargin: 80 } }
        }
    ]
}
