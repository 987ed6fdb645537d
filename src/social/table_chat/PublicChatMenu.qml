import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social
import Tessel.Store

PublicChatMenu {
    objectName: "PublicChat"
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, frame.dimmer]
    tabManager: tabs
    turnRunningOut: hurry

    component Tab: PublicChatTabArg {
        id: tab

        property alias icon: face.icon
        property alias key: face.key

        implicitWidth: face.implicitWidth
        implicitHeight: face.implicitHeight
        Accessible.role: Accessible.PageTab
        Accessible.name: face.label.text

        TabFace { id: face; anchors.fill: parent; toggle: tab }
    }

    PopupFrame {
        id: frame

        titleKey: "PUBLIC_CHAT.SHOW_CHAT"
        panelWidth: 720
        panelHeight: 600
        padding: Theme.gap

        UITabManagerPrefab {
            id: tabs

            width: parent.width
            lastIndexPlayerPrefKey: "public_chat_tab"

            Tab { objectName: "TextTab"; key: "PUBLIC_CHAT.TAB.TEXT"; icon: "icons/chat"; tabItem: text }
            Tab { objectName: "StickerTab"; key: "PUBLIC_CHAT.TAB.STICKER"; icon: "icons/star"; tabItem: stickers }
            Tab { objectName: "EmojiTab"; key: "PUBLIC_CHAT.TAB.EMOJI"; icon: "icons/emoji"; tabItem: emoji }
            Tab { objectName: "GifTab"; key: "PUBLIC_CHAT.TAB.GIF"; icon: "icons/video"; tabItem: gifs }
        }
        Item {
            anchors { fill: parent; topMargin: tabs.height + Theme.gapSmall }

            SpectatorsPrefab { id: watchers; width: parent.width }
            Item {
                anchors { fill: parent; topMargin: watchers.hasSpectators ? watchers.height + Theme.gapSmall : 0 }

                PublicChatMessagingTabItemPrefab { id: text }
                PublicChatEmojiTabItemPrefab { id: stickers; uiTabManager: tabs; exchangePopover: exchange }
                PublicChatEmojiTabItemPrefab { id: emoji; uiTabManager: tabs; exchangePopover: exchange }
                PublicChatEmojiTabItemPrefab { id: gifs; uiTabManager: tabs; exchangePopover: exchange }
            }
        }
    }
    ExchangePopoverPrefab { id: exchange }
    // Over the title, beside the close button, while the player's own turn runs out behind the panel.
    TextButton {
        id: hurry

        objectName: "TurnRunningOut"
        x: frame.panel.x + 70
        y: frame.panel.y + 11
        width: frame.panel.width - 140
        height: Theme.touchSize
        visible: false
        tone: "coral"
        icon: "icons/hourglass"
        key: "PUBLIC_CHAT.TURN_RUNNING_OUT"
    }
}
