import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import Tessel.Social

PublicChatMessagingTabItem {
    id: root

    objectName: "TableChat"
    anchors.fill: parent
    visible: false
    messageInputField: input.field
    sendButton: input.button
    activateButton: switchedOff.button
    linkButton: unlinked.button
    messageText: log
    scrollRect: pane
    myMutedText: muted.label
    playerColors: [Theme.seatColors[0], Theme.seatColors[1], Theme.seatColors[2], Theme.seatColors[3]]
    spectatorColor: Theme.silver
    defaultColor: Theme.amber
    settingsMenuHelper: helper
    footerUpdater: UIUpdaterByState { states: [input, muted, locked, closedNow, closedForGame, switchedOff, unlinked, matching, switchedOff] }

    SettingsMenuHelper { id: helper; settingsToggles: [show] }
    Inset {
        anchors { fill: parent; bottomMargin: footer.height + Theme.gapSmall }

        ScrollPane {
            id: pane

            objectName: "Log"
            anchors { fill: parent; margins: Theme.gapSmall; rightMargin: 14 }

            BodyText { id: log; objectName: "LogText"; width: pane.width; wrap: true; color: Theme.text }
        }
        EmptyNote { anchors.centerIn: parent; visible: root.isLogEmpty; key: "PUBLIC_CHAT.EMPTY"; icon: "features/chat" }
    }
    Item {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.touchSize

        ChatInput { id: input; width: parent.width - show.width - Theme.gapSmall; visible: false }
        SettingsToggleItemPrefab { id: show; anchors.right: parent.right; width: 250; serverSendName: "showChat"; key: "PUBLIC_CHAT.SHOW_CHAT"; icon: "icons/chat" }
        Item {
            anchors { fill: parent; rightMargin: show.width + Theme.gapSmall }

            ChatNotice { id: muted; objectName: "Muted"; icon: "icons/mic_off" }
            ChatNotice { id: locked; objectName: "Locked"; key: "PUBLIC_CHAT.LOCKED_FOR_CHEAT" }
            ChatNotice { id: closedNow; objectName: "ClosedNow"; key: "PUBLIC_CHAT.CLOSE_TEMP" }
            ChatNotice { id: closedForGame; objectName: "ClosedForGame"; key: "PUBLIC_CHAT.CLOSE_THIS_GAME" }
            ChatNotice { id: switchedOff; objectName: "SwitchedOff"; icon: "icons/chat"; key: "PUBLIC_CHAT.NEED_ACTIVATE"; actionKey: "ACTIVATE" }
            ChatNotice { id: unlinked; objectName: "Unlinked"; icon: "icons/link"; key: "CHAT.LINK_ACCOUNT"; actionKey: "CHAT.LINK" }
            ChatNotice { id: matching; objectName: "Matching"; icon: "icons/hourglass"; key: "PUBLIC_CHAT.LOCKED_WHILE_MATCHING" }
        }
    }
}
