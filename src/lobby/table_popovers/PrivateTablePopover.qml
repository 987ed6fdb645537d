import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

PrivateTablePopover {
    id: root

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
    infoAnimator: shake

    TableSheet {
        id: sheet
        titleKey: "LOBBY.SPADES_PRIVATE"
        actionKey: "ROOM_SELECTION.CREATE"
        // A stake without a target sets up no table: the button is greyed and locked, and a tap says why.
        actionIcon: root.hasTargets ? "icons/key" : "icons/lock"
        actionTone: root.hasTargets ? "green" : "disabled"

        BodyText { y: 4; key: "ROOM_SELECTION.BET"; color: Theme.textMuted }
        UIDropDownPrefab { id: stake; objectName: "Stake"; y: 38; width: parent.width }
        BodyText { y: 116; key: "ROOM_SELECTION.TARGET"; color: Theme.textMuted }
        UIDropDownPrefab { id: target; objectName: "Target"; y: 150; width: parent.width; listHeight: 200; visible: root.hasTargets }
        ChoiceNote { id: noTarget; objectName: "TargetNote"; y: 150; width: parent.width; height: 72; visible: !root.hasTargets; key: "ROOM_SELECTION.NO_TARGET" }
    }
    NoteShake { id: shake; note: noTarget; rest: 0 }
    InsufficientPopoverPrefab { id: shortage }
}
