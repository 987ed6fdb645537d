import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social
import Tessel.Store

BuddyMessagingTab {
    id: root

    required property ExchangePopover offer

    // Why there is no conversation, and perhaps a way out.
    component Obstacle: Inset {
        property alias key: note.key
        property alias icon: note.icon
        property alias actionKey: action.key
        readonly property alias button: action

        anchors.fill: parent
        visible: false

        EmptyNote { id: note; anchors { centerIn: parent; verticalCenterOffset: action.visible ? -40 : 0 } }
        TextButton {
            id: action

            objectName: "Action"
            anchors { top: note.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            visible: key !== ""
            tone: "green"
        }
    }
    component GiftButton: TextButton {
        anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        width: 160
        height: Theme.touchSize
        visible: false
        fontSize: Theme.bodySize
        tone: "green"
    }

    objectName: "Messages"
    anchors.fill: parent
    profileBuddyHelper: buddyButton
    nameText: name
    uiUpdater: UIUpdaterByState { states: [switchedOff, muted, waiting, ready, unanswered]; waitingState: 2; unansweredState: 4 }
    footerState: UIUpdaterByState { states: [input, sameTable] }
    bubbleMessaging: conversation
    settingButton: switchedOff.button
    unmuteButton: muted.button
    messageGiftGO: gift
    collectInfoText: giftInfo
    collectBtnText: collect.label
    collectTitleText: giftTitle
    collectButton: collect
    chipCollectBtnUpdater: UIUpdaterByState { states: [cannotSend, collect, sendChips] }
    sendChipComponent: SendChipComponent { tooltip: giftTip }
    sendChipTooltipParent: gift
    sendChipButton: sendChips
    cannotSendButton: cannotSend
    retryButton: unanswered.button

    Icon {
        objectName: root.isBuddyOnline ? "Online" : "Offline"
        y: 14
        visible: root.isBuddy
        size: 28
        source: "icons/dot"
        color: root.isBuddyOnline ? Theme.positive : Theme.inkMuted
    }
    HeadingText { id: name; objectName: "Name"; x: root.isBuddy ? 34 : 4; width: buddyButton.x - x - Theme.gapSmall; height: Theme.touchSize }
    ProfileBuddyHelperPrefab { id: buddyButton; anchors.right: parent.right; offersMessages: false; exchangePopover: root.offer }

    Item {
        anchors { fill: parent; topMargin: gift.y + (gift.visible ? gift.height + Theme.gapSmall : 0) }

        Obstacle { id: switchedOff; objectName: "SwitchedOff"; icon: "icons/mail"; key: "MINI_PROFILE.MESSAGE_TAB.SWITCHED_OFF"; actionKey: "ACTIVATE" }
        Obstacle { id: muted; objectName: "Muted"; icon: "icons/block"; key: "MINI_PROFILE.MESSAGE_TAB.MUTED"; actionKey: "MINI_PROFILE.UNMUTE" }
        Spinner { id: waiting; objectName: "Waiting"; anchors.centerIn: parent }
        UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "MINI_PROFILE.MESSAGE_TAB.NO_ANSWER" }
        Item {
            id: ready

            anchors.fill: parent
            visible: false

            Obstacle { objectName: "Stranger"; visible: !root.isBuddy; icon: "features/add_buddy"; key: "MINI_PROFILE.MESSAGE_TAB.STRANGER" }
            BaseOfBubbleMessaging {
                id: conversation

                anchors.fill: parent
                visible: root.isBuddy
                messageInputField: input.field
                sendButton: input.button
                scrollRect: pane.view
                contentSizeFitter: pane.rows
                messageItemTemplate: MessageItemPrefab {}

                BubblePane { id: pane; anchors { fill: parent; bottomMargin: footer.height + Theme.gapSmall } }
                EmptyNote { anchors.centerIn: pane; visible: pane.rows.height < 40; key: "MINI_PROFILE.MESSAGE_TAB.EMPTY" }
                Item {
                    id: footer

                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Theme.touchSize

                    ChatInput { id: input; width: parent.width }
                    ChatNotice { id: sameTable; objectName: "SameTable"; key: "MINI_PROFILE.MESSAGE_TAB.SAME_ROOM" }
                }
            }
        }
    }
    Panel {
        id: gift

        objectName: "Gift"
        y: Theme.touchSize + Theme.gapSmall
        width: parent.width
        height: 72
        visible: false
        variant: "walnut"

        Icon { x: 10; y: 8; size: 56; source: "items/gift" }
        BodyText { id: giftTitle; x: 76; y: 9; width: collect.x - x - Theme.gapSmall; bold: true; color: Theme.textGold }
        CaptionText { id: giftInfo; x: 76; y: 39; width: giftTitle.width; color: Theme.text; shrink: true }
        GiftButton { id: cannotSend; objectName: "CannotCollect"; key: "MINI_PROFILE.MESSAGE_TAB.GIFT_COLLECT"; tone: "plain" }
        GiftButton { id: collect; objectName: "Collect" }
        GiftButton { id: sendChips; objectName: "SendChips"; key: "CHAT.SEND" }
        UITooltipPrefab { id: giftTip; x: cannotSend.x + cannotSend.width / 2; y: cannotSend.y + cannotSend.height; below: true }
    }
}
