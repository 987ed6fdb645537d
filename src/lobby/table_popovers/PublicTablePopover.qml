import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

PublicTablePopover {
    anchors.fill: parent
    visible: false
    closeButtons: [sheet.closeButton, sheet.dimmer]
    actionButton: sheet.actionButton
    voiceChatToggle: sheet.voiceToggle
    tableAvailability: sheet.availability
    headerImg: sheet.picture
    insufficientPopover: shortage
    betSlider: stake.slider
    betText: stake.valueLabel
    scoreText: target

    TableSheet {
        id: sheet
        titleKey: "LOBBY.SPADES_PUBLIC"
        actionKey: "LOBBY.PLAY_NOW"

        ChoicePanel { id: stake; objectName: "Stake"; width: parent.width; key: "ROOM_SELECTION.BET"; icon: "items/chip" }
        HeadingText { id: target; anchors { top: stake.bottom; bottom: parent.bottom } width: parent.width; align: Text.AlignHCenter }
    }
    InsufficientPopoverPrefab { id: shortage }
}
