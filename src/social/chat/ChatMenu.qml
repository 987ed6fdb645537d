import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

ChatMenu {
    objectName: "GlobalChat"
    backButtons: [frame.backButton]
    tabManager: tabs

    ScreenFrame {
        id: frame

        titleKey: "CHAT.TITLE"
        backdropSource: "room/backdrop_night"
        trailing: [
            UITabManagerPrefab {
                id: tabs

                width: 360
                UITabArgPrefab { objectName: "TeamTab"; key: "CHAT.TAB.TEAM"; icon: "icons/team"; tabItem: team }
                UITabArgPrefab { objectName: "GlobalTab"; key: "CHAT.TAB.GLOBAL"; icon: "icons/globe"; tabItem: hall }
            }
        ]

        // TODO(teams): the team's own chat page takes this place.
        UITabItem {
            id: team

            anchors.fill: parent
            visible: false

            EmptyNote { anchors.centerIn: parent; icon: "icons/team"; key: "CHAT.NO_TEAM" }
        }
        GlobalChatTabPrefab { id: hall }
    }
}
