import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import Tessel.Social

PublicChatEmojiTabItem {
    id: root

    // The page shows why emoji cannot go out, perhaps with a way to change that.
    component Obstacle: Item {
        property alias key: note.key
        property alias icon: note.icon
        property alias actionKey: action.key
        readonly property alias button: action

        anchors { fill: parent; bottomMargin: footer.height + Theme.gapSmall }
        visible: false

        EmptyNote { id: note; anchors { centerIn: parent; verticalCenterOffset: action.visible ? -40 : 0 } icon: "icons/emoji" }
        TextButton {
            id: action

            objectName: "Action"
            anchors { top: note.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            visible: key !== ""
            tone: "green"
        }
    }

    objectName: "EmojiPage"
    anchors.fill: parent
    visible: false
    uiUpdater: UIUpdaterByState { states: [grid, closedNow, closedForGame, switchedOff, buy, locked, empty, matching] }
    autoMessageField: banner
    autoMessageText: bannerText
    infinityScrollView: list
    settingsMenuHelper: helper
    activateButton: switchedOff.button
    exchangeButton: buy.button
    popoverPositions: [Qt.point(0, 0), Qt.point(-2.4, 2.6), Qt.point(-0.8, 2.6), Qt.point(0.8, 2.6)]

    SettingsMenuHelper { id: helper; settingsToggles: [show] }
    Inset {
        id: grid

        anchors { fill: parent; bottomMargin: footer.height + Theme.gapSmall }
        visible: false

        ListPane {
            id: list

            objectName: "Emojis"
            anchors { fill: parent; margins: Theme.gapSmall; rightMargin: 14 }
            columns: 6
            rowSize: 96
            rowTemplate: EmojiListItemPrefab {}
        }
    }
    Obstacle { id: closedNow; objectName: "ClosedNow"; key: "PUBLIC_CHAT.EMOJI.CLOSED_BY_SERVER"; icon: "icons/lock" }
    Obstacle { id: closedForGame; objectName: "ClosedForGame"; key: "PUBLIC_CHAT.EMOJI.CLOSED_FOR_THIS_GAME"; icon: "icons/lock" }
    Obstacle { id: switchedOff; objectName: "SwitchedOff"; key: "PUBLIC_CHAT.EMOJI.NEED_ACTIVATE"; actionKey: "ACTIVATE" }
    Obstacle { id: buy; objectName: "Buy"; key: "PUBLIC_CHAT.EMOJI.NEED_TO_EXCHANGE"; icon: "features/emoji"; actionKey: "PUBLIC_CHAT.EMOJI.UNLOCK" }
    Obstacle { id: locked; objectName: "Locked"; key: "PUBLIC_CHAT.LOCKED_FOR_CHEAT"; icon: "icons/lock" }
    Obstacle { id: empty; objectName: "Empty"; key: "PUBLIC_CHAT.EMOJI.NO_ITEM" }
    Obstacle { id: matching; objectName: "Matching"; key: "PUBLIC_CHAT.LOCKED_WHILE_MATCHING"; icon: "icons/hourglass" }
    Panel {
        id: banner

        objectName: "Failure"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: footer.top; bottomMargin: Theme.gap }
        width: Math.min(parent.width - 2 * Theme.gap, bannerText.implicitWidth + 2 * Theme.gapLarge)
        height: 52
        visible: false
        variant: "walnut"

        BodyText { id: bannerText; anchors.centerIn: parent; width: parent.width - 2 * Theme.gap; align: Text.AlignHCenter; shrink: true }
    }
    Item {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.touchSize

        SettingsToggleItemPrefab { id: show; anchors.right: parent.right; width: 250; serverSendName: "showEmoji"; key: "PUBLIC_CHAT.SHOW_EMOJI"; icon: "icons/emoji" }
    }
}
