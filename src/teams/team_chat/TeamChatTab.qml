import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social
import Tessel.Teams

// The team's page of the chat screen.
TeamChatTab {
    id: root

    objectName: "TeamChat"
    anchors.fill: parent
    visible: false
    uiUpdater: UIUpdaterByState { states: [bubbles, noTeam, waiting, unanswered]; waitingState: 2; unansweredState: 3 }
    footerUpdater: UIUpdaterByState { states: [input, muted, level, login, closed] }
    bubbleMessaging: bubbles
    askChipButton: ask
    levelBarrierLocalizationText: level.label
    remainingAskChipTimeText: waitClock
    remainingAskChipTimeObject: waitNote
    joinButton: join
    retryButton: unanswered.button

    Panel { anchors { fill: parent; margins: -Theme.gapSmall } variant: "felt" }
    Spinner { id: waiting; anchors.centerIn: parent; visible: false }
    UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "TEAM.CHAT.NO_ANSWER" }
    Column {
        id: noTeam

        anchors.centerIn: parent
        // A column is as wide as its widest child, and the note takes the column's width: without a width of its own
        // the note would fold to the button's.
        width: Math.min(420, parent.width - 2 * Theme.gap)
        visible: false
        spacing: Theme.gap

        EmptyNote { objectName: "NoTeamNote"; width: parent.width; key: "TEAM.CHAT.NO_TEAM"; icon: "icons/team" }
        TextButton { id: join; objectName: "FindTeam"; anchors.horizontalCenter: parent.horizontalCenter; width: 240; key: "TEAM_EVENTS.FIND_TEAM"; icon: "icons/search"; tone: "green" }
    }
    TeamBubbleMessaging {
        id: bubbles

        anchors.fill: parent
        visible: false
        messageInputField: input.field
        sendButton: input.button
        scrollRect: pane.view
        contentSizeFitter: pane.rows
        addOwnMessages: false
        showName: true
        useProfileWithPhoto: true
        messageItemTemplate: MessageItemPrefab {}
        askChipTemplate: TeamAskChipBubble {}
        updateMsgTemplate: TeamInformLine {}

        Item {
            id: chat

            anchors.fill: parent

            BubblePane { id: pane; anchors { fill: parent; bottomMargin: footer.height + Theme.gapSmall } }
            Item {
                id: footer

                anchors.bottom: parent.bottom
                width: parent.width
                height: Theme.touchSize

                TextButton { id: ask; objectName: "AskChips"; width: 200; height: Theme.touchSize; key: "TEAM.CHAT.ASK_CHIPS"; icon: "items/chip"; tone: "green"; fontSize: Theme.bodySize }
                Row {
                    id: waitNote
                    anchors { left: ask.left; bottom: ask.top; bottomMargin: 2 }
                    spacing: 4
                    visible: false
                    Icon { size: 20; source: "icons/hourglass"; color: Theme.textGold }
                    CaptionText { id: waitClock; objectName: "AskChipsClock"; color: Theme.textGold }
                }
                Item {
                    anchors { left: ask.right; leftMargin: Theme.gapSmall; right: parent.right }
                    height: parent.height

                    ChatInput { id: input; width: parent.width }
                    ChatNotice { id: muted; key: "TEAM.CHAT.MUTED"; icon: "icons/mic_off" }
                    ChatNotice { id: level; key: "TEAM.CHAT.LEVEL" }
                    ChatNotice { id: login; key: "TEAM.CHAT.LOGIN"; icon: "icons/link" }
                    ChatNotice { id: closed; key: "TEAM.DISABLED.TITLE" }
                }
            }
        }
    }
}
