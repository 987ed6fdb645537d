import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

PrivateRoomSelectionPage {
    id: root

    readonly property alias tourStack: tour

    betSlider: stake.slider
    betText: stake.valueLabel
    scoreSlider: target.slider
    scoreText: target.valueLabel
    targetTitle: target.titleLabel
    roomAvailableState: UIUpdaterByState { states: [null, offer, closed] }
    chatSetting: talk.helper
    teamEventRewardObject: cups
    teamEventRewardInfoText: cups.label
    cupIcon: cups.icon
    teamRewardTooltip: cups.tooltip
    createButton: create
    infoAnimator: shake

    SequenceHighlightStack {
        id: tour
        SequenceHighlight { SortDataOfObjects { objects: [stake]; isClickable: true } }
        SequenceHighlight { SortDataOfObjects { objects: [target]; isClickable: true } }
        // The tour hands this tap on itself, so that it hears of it.
        SequenceHighlight { SortDataOfObjects { objects: [create] } }
    }
    NoteShake { id: shake; note: target.noteLabel; rest: Theme.gap }
    EmptyNote { id: closed; anchors.centerIn: parent; visible: false; key: "ROOM_SELECTION.NO_ROOMS" }
    Item {
        id: offer
        anchors.fill: parent

        ChoicePanel { id: stake; objectName: "Stake"; width: (parent.width - 12) / 2; key: "ROOM_SELECTION.BET"; icon: "items/chip" }
        ChoicePanel { id: target; objectName: "Target"; anchors.right: parent.right; width: stake.width; icon: "icons/flag"; noteKey: "ROOM_SELECTION.NO_TARGET"; isNoting: !root.hasTargets }
        TableTalk { id: talk; objectName: "TableTalk"; y: stake.height + 12; width: parent.width }
        // Where the public page has its note, clear of the cups' tip.
        CaptionText { objectName: "PageNote"; anchors { top: talk.bottom; topMargin: Theme.gap; bottom: create.top } width: parent.width; key: "ROOM_SELECTION.PRIVATE_NOTE"; wrap: true; align: Text.AlignHCenter; verticalAlign: Text.AlignTop }
        TeamCupLine { id: cups; anchors { left: parent.left; right: create.left; rightMargin: Theme.gapSmall; verticalCenter: create.verticalCenter } }
        TextButton {
            id: create
            objectName: "PrivateCreate"
            anchors { right: parent.right; bottom: parent.bottom }
            width: cups.visible ? 320 : parent.width
            height: 76
            key: "ROOM_SELECTION.CREATE"
            // A stake without a target sets up no table: the button is greyed and locked, and a tap says why.
            icon: root.hasTargets ? "icons/key" : "icons/lock"
            fontSize: 28
            tone: root.hasTargets ? "green" : "disabled"
        }
    }
}
