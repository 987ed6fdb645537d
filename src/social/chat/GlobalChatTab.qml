import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

GlobalChatTab {
    id: root

    objectName: "Hall"
    anchors.fill: parent
    visible: false
    uiUpdater: UIUpdaterByState { states: [waiting, conversation.pane, unanswered]; unansweredState: 2 }
    footerStateUpdater: UIUpdaterByState { states: [input, muted, level, unlinked, closed] }
    bubbleMessaging: conversation
    megaphoneBadge: count
    megaphoneButton: megaphone
    linkButton: unlinked.button
    retryButton: unanswered.button
    animator: bannerMotion
    topPhoto: bannerPhoto
    topName: bannerName
    myMutedText: muted.label
    megaphoneMessage: bannerText
    minLevelText: level.label
    megaphoneBackground: Qt.tint(Theme.brassLight, Qt.alpha(Theme.ivory, 0.45))
    megaphonePointer: Theme.brassLight

    SequenceHighlightStack {
        SequenceHighlight { SortDataOfObjects { objects: [footer] } }
        // Lit only: the tour takes the tap on it and passes it on, which opens the megaphone and ends the lesson.
        SequenceHighlight { SortDataOfObjects { objects: [megaphone] } }
    }

    BaseOfBubbleMessaging {
        id: conversation
        objectName: "Bubbles"

        readonly property alias pane: pane

        anchors.fill: parent
        maxItemCount: 40
        showName: true
        showReportBtn: true
        useProfileWithPhoto: true
        messageInputField: input.field
        sendButton: input.button
        scrollRect: pane.view
        contentSizeFitter: pane.rows
        messageItemTemplate: MessageItemPrefab {}

        BubblePane { id: pane; anchors { fill: parent; bottomMargin: footer.height + Theme.gapSmall } visible: false }
        EmptyNote { anchors.centerIn: pane; visible: pane.visible && pane.rows.height < 40; key: "GLOBAL_CHAT.EMPTY" }
        Spinner { id: waiting; objectName: "Waiting"; anchors.centerIn: pane }
        UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: pane; key: "GLOBAL_CHAT.NO_ANSWER" }
        Item {
            id: footer

            objectName: "Footer"
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.touchSize

            Item {
                id: input

                readonly property alias field: line.field
                readonly property alias button: line.button

                anchors.fill: parent
                visible: false

                ChatInput { id: line; width: parent.width - megaphone.width - Theme.gapSmall }
                IconButton {
                    id: megaphone

                    objectName: "MegaphoneBtn"
                    anchors.right: parent.right
                    icon: "icons/megaphone"
                    key: "MEGAPHONE_MESSAGE.TITLE"
                    tone: "brass"

                    UIBadgePrefab { id: count; objectName: "MegaphoneCount"; x: parent.width - 22; y: -8 }
                }
            }
            ChatNotice { id: muted; objectName: "Muted"; icon: "icons/mic_off" }
            ChatNotice { id: level; objectName: "Level"; icon: "icons/lock"; key: "GLOBAL_CHAT.MIN_LEVEL" }
            ChatNotice { id: unlinked; objectName: "Unlinked"; icon: "icons/link"; key: "CHAT.LINK_ACCOUNT"; actionKey: "CHAT.LINK" }
            ChatNotice { id: closed; objectName: "Closed"; icon: "icons/lock"; key: "GLOBAL_CHAT.CLOSED" }
        }
    }

    // The broadcast on top of the conversation.
    Panel {
        id: banner

        objectName: "Banner"
        x: Theme.gapSmall
        y: Theme.gapSmall
        width: parent.width - 2 * Theme.gapSmall - 14
        height: 76
        opacity: 0
        visible: opacity > 0
        variant: "brass"

        PhotoPrefab { id: bannerPhoto; x: 10; anchors.verticalCenter: parent.verticalCenter; size: Theme.touchSize }
        Icon { x: parent.width - 52; anchors.verticalCenter: parent.verticalCenter; size: 40; source: "icons/megaphone"; color: Theme.ink }
        CaptionText { id: bannerName; objectName: "BannerName"; x: 80; y: 8; width: parent.width - 150; bold: true; color: Theme.ink; maxLines: 1 }
        BodyText { id: bannerText; objectName: "BannerText"; x: 80; y: 34; width: parent.width - 150; color: Theme.ink; maxLines: 1; shrink: true }
    }
    ClipAnimator {
        id: bannerMotion

        defaultClip: "Hidden"
        Clip { name: "Hidden"; Track { target: banner; name: "opacity"; values: [0] } }
        Clip {
            name: "Show"; seconds: 0.3
            Track { target: banner; name: "opacity"; values: [0, 1] }
            Track { target: banner; name: "scale"; values: [0.9, 1] }
        }
        Clip { name: "Hide"; seconds: 0.3; Track { target: banner; name: "opacity"; values: [1, 0] } }
    }
}
