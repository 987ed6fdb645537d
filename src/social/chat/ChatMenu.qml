import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

ChatMenu {
    objectName: "GlobalChat"
    // Over the screen it came from, which keeps listening: the team page pays a helper from here.
    isPopup: true
    coversWindow: true
    backButtons: [frame.backButton]
    tabManager: tabs
    teamPageParent: teamPlace

    ScreenFrame {
        id: frame

        titleKey: "CHAT.TITLE"
        backdropSource: "room/backdrop_night"
        trailing: [
            UITabManagerPrefab {
                id: tabs

                width: 360
                UITabArgPrefab { objectName: "TeamTab"; key: "CHAT.TAB.TEAM"; icon: "icons/team" }
                UITabArgPrefab { objectName: "GlobalTab"; key: "CHAT.TAB.GLOBAL"; icon: "icons/globe"; tabItem: hall }
            }
        ]

        // The team's own chat page, made by the screen.
        Item { id: teamPlace; anchors.fill: parent }
        GlobalChatTabPrefab { id: hall }
    }
}
