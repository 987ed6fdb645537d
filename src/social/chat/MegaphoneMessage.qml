import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social
import Tessel.Store

MegaphoneMessage {
    objectName: "MegaphoneMessage"
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, frame.dimmer]
    exchangePopover: exchange
    inputField: line
    limitText: limit
    totalMegaphone: total
    remainingCharacters: remaining
    remainingImage: remainingFill
    sendButton: send

    PopupFrame {
        id: frame

        titleKey: "MEGAPHONE_MESSAGE.TITLE"
        panelWidth: 640
        // No taller than its lines need, so that a tour's words about them find room below the send button.
        panelHeight: 356

        SequenceHighlightStack {
            SequenceHighlight { SortDataOfObjects { objects: [line] } }
            SequenceHighlight { SortDataOfObjects { objects: [owned] } }
        }

        Row {
            id: owned

            objectName: "Owned"
            spacing: Theme.gapSmall
            Icon { size: 48; source: "items/megaphone" }
            HeadingText { id: total; objectName: "Total"; anchors.verticalCenter: parent.verticalCenter; color: Theme.textGold }
        }
        BodyText {
            anchors { left: owned.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: owned.verticalCenter }
            key: "MEGAPHONE_MESSAGE.DESCRIPTION"
            wrap: true
            shrink: true
            height: 56
        }
        TextField {
            id: line

            objectName: "Input"
            y: 72
            width: parent.width
            placeholderKey: "MEGAPHONE_MESSAGE.PLACEHOLDER"
        }
        Item {
            y: line.y + line.height + Theme.gapSmall
            width: parent.width
            height: 40

            CaptionText { id: limit; anchors.verticalCenter: parent.verticalCenter; key: "MEGAPHONE_MESSAGE.LIMIT"; color: Theme.textMuted }
            Groove { id: remainingBar; anchors { right: counter.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } width: 200; height: 14; fraction: remainingFill.fillAmount }
            Picture { id: remainingFill; visible: false }
            CaptionText { id: remaining; objectName: "Remaining"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 40; align: Text.AlignRight }
            Item { id: counter; anchors.right: remaining.left; width: Theme.gapTiny }
        }
        TextButton {
            id: send

            objectName: "Send"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 260
            key: "MEGAPHONE_MESSAGE.SEND"
            icon: "icons/megaphone"
            tone: "green"
        }
    }
    ExchangePopoverPrefab { id: exchange }
}
