import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

PublicRoomSelectionPage {
    id: root

    readonly property alias tourStack: tour

    betSlider: stake.slider
    betText: stake.valueLabel
    scoreText: target
    targetTitle: targetName
    roomAvailableState: UIUpdaterByState { states: [null, offer, closed] }
    chatSetting: talk.helper
    teamEventRewardObject: cups
    teamEventRewardInfoText: cups.label
    cupIcon: cups.icon
    teamRewardTooltip: cups.tooltip
    playButton: play
    buddiesState: UIUpdaterByState { states: [anyone, strangers] }
    playBtnStates: UIImageGroup { UIImageElement { image: playSign; graphic: ["icons/play", "icons/lock"] } }
    infoAnimator: shake

    SequenceHighlightStack {
        id: tour
        SequenceHighlight { SortDataOfObjects { objects: [stake]; isClickable: true } }
        SequenceHighlight { SortDataOfObjects { objects: [talk.switches]; isClickable: true } }
        // The tour hands this tap on itself, so that it hears of it.
        SequenceHighlight { SortDataOfObjects { objects: [play] } }
    }
    ClipAnimator {
        id: shake
        Clip { name: "shake"; seconds: 0.4; Track { target: stake; name: "x"; values: [0, -10, 10, -6, 0] } }
    }
    EmptyNote { id: closed; anchors.centerIn: parent; visible: false; key: "ROOM_SELECTION.NO_ROOMS" }
    Item {
        id: offer
        anchors.fill: parent

        ChoicePanel { id: stake; objectName: "Stake"; width: parent.width * 0.68; key: "ROOM_SELECTION.BET"; icon: "items/chip" }
        Inset {
            anchors { right: parent.right; top: stake.top; bottom: stake.bottom }
            width: parent.width - stake.width - 12
            radius: Theme.radius

            BodyText { id: targetName; y: 12; width: parent.width; align: Text.AlignHCenter; color: Theme.textMuted }
            HeadingText { id: target; objectName: "Target"; x: 8; y: 44; width: parent.width - 16; height: 56; fontSize: 36; align: Text.AlignHCenter; raised: true }
            Icon { y: 112; anchors.horizontalCenter: parent.horizontalCenter; size: 44; source: "icons/flag"; color: Theme.textGold }
        }
        TableTalk { id: talk; objectName: "TableTalk"; y: stake.height + 12; width: parent.width }
        // Right under the switches, so that the tip on the cups, which pops up once above them, leaves the note in
        // sight.
        Item {
            anchors { top: talk.bottom; topMargin: Theme.gap; bottom: play.top }
            width: parent.width

            CaptionText { id: anyone; objectName: "PageNote"; anchors.fill: parent; key: "ROOM_SELECTION.PUBLIC_NOTE"; wrap: true; align: Text.AlignHCenter; verticalAlign: Text.AlignTop }
            CaptionText { id: strangers; objectName: "PageNote"; anchors.fill: parent; visible: false; key: "ROOM_SELECTION.NO_BUDDIES_NOTE"; wrap: true; align: Text.AlignHCenter; verticalAlign: Text.AlignTop }
        }
        TeamCupLine { id: cups; anchors { left: parent.left; right: play.left; rightMargin: Theme.gapSmall; verticalCenter: play.verticalCenter } }
        TextButton {
            id: play
            objectName: "PlayNowBtn"
            anchors { right: parent.right; bottom: parent.bottom }
            width: cups.visible ? 320 : parent.width
            height: 76
            key: "LOBBY.PLAY_NOW"
            fontSize: 28
            tone: "green"

            Icon { id: playSign; x: 24; y: 19; size: 32 }
        }
    }
}
