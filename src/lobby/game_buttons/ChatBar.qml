import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import Tessel.Tutorials

MainMenuGlobalChatBtn {
    id: root

    parentOfBtn: root
    Accessible.role: Accessible.Button
    Accessible.name: invitation.text

    Panel { anchors { fill: parent; topMargin: 3; bottomMargin: 3 } variant: "glass"; radius: 25; opacity: root.pressed ? 0.7 : 1 }
    Icon { id: sign; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 42; source: "features/chat" }
    BodyText {
        id: invitation
        anchors { fill: parent; leftMargin: 66; rightMargin: 44 }
        key: "LOBBY.GLOBAL_CHAT"
        shrink: true
    }
    Icon { anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter } size: 24; source: "icons/right"; color: Theme.textGold }
}
