import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import Tessel.Store

InsufficientPopover {
    component Amount: Inset {
        property alias key: caption.key
        property alias tint: figure.color
        readonly property alias label: figure

        width: (parent.width - Theme.gap) / 2
        height: 92

        CaptionText { id: caption; y: 10; width: parent.width; align: Text.AlignHCenter }
        Row {
            y: 42
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapSmall

            Icon { size: 36; source: "items/chip" }
            HeadingText { id: figure; height: 36 }
        }
    }

    objectName: "Shortage"
    anchors.fill: parent
    visible: false
    balanceText: balance.label
    minBetAmountText: minimum.label
    stateUpdater: UIUpdaterByState { states: [access, chips] }
    closeFilter: frame.dimmer
    closeButtons: [frame.closeButton, frame.dimmer]
    storeButton: buyChips
    exchangePopover: exchange

    PopupFrame {
        id: frame
        titleKey: access.visible ? "ROOM_SELECTION.ACCESS_TITLE" : "ROOM_SELECTION.SHORTAGE_TITLE"
        panelWidth: 620
        panelHeight: 400

        Item {
            id: chips
            anchors.fill: parent

            BodyText { width: parent.width; height: 80; key: "ROOM_SELECTION.SHORTAGE"; wrap: true; align: Text.AlignHCenter }
            Amount { id: balance; objectName: "Balance"; y: 96; key: "ROOM_SELECTION.YOUR_CHIPS"; tint: Theme.negative }
            Amount { id: minimum; objectName: "Minimum"; y: 96; anchors.right: parent.right; key: "ROOM_SELECTION.NEEDED_CHIPS"; tint: Theme.textGold }
            TextButton {
                id: buyChips
                objectName: "BuyChips"
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 280
                key: "ROOM_SELECTION.BUY_CHIPS"
                icon: "icons/store"
                tone: "green"
            }
        }
        Item {
            id: access
            anchors.fill: parent
            visible: false

            Item {
                anchors { fill: parent; topMargin: 70 }

                ExchangePopoverPrefab { id: exchange; visible: true; dimmed: false; autoHide: false }
            }
            Icon { y: -8; anchors.horizontalCenter: parent.horizontalCenter; size: 96; source: "features/private_table" }
        }
    }
}
