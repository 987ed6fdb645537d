import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

PrivateTablePopover {
    anchors.fill: parent
    visible: false
    closeButtons: [sheet.closeButton, sheet.dimmer]
    actionButton: sheet.actionButton
    voiceChatToggle: sheet.voiceToggle
    tableAvailability: sheet.availability
    headerImg: sheet.picture
    insufficientPopover: shortage
    rewardDropdown: stake
    targetDropdown: target

    TableSheet {
        id: sheet
        titleKey: "LOBBY.SPADES_PRIVATE"
        actionKey: "ROOM_SELECTION.CREATE"

        BodyText { y: 4; key: "ROOM_SELECTION.BET"; color: Theme.textMuted }
        UIDropDownPrefab { id: stake; objectName: "Stake"; y: 38; width: parent.width }
        BodyText { y: 116; key: "ROOM_SELECTION.TARGET"; color: Theme.textMuted }
        UIDropDownPrefab { id: target; objectName: "Target"; y: 150; width: parent.width; listHeight: 200 }
    }
    InsufficientPopoverPrefab { id: shortage }
}
