import QtQuick
import Tessel.Scene
import Tessel.Social
import Tessel.Table
import Tessel.Ui

HorseRacePlayer {
    id: seat

    component Mark: Picture { objectName: "BetMark"; width: 18; height: 18; visible: false }

    // Seats at the screen's right edge open their speech bubble to the left.
    property bool speaksLeftward: false

    width: 104
    height: 96
    playerPhoto: photo
    mySelfColor: Theme.brass
    profileItems: profile
    playedChipObj: chip
    playedHorseColors: [m1, m2, m3]
    userChipText: chips
    chipUpdateText: flash
    betSprite: "effects/disc"
    allBetSprite: "items/star"
    publicChatItem: bubble
    challengeArgs: ChallengeArgs { challengeBtn: invite; infoTexts: [invite.label] }

    Plate {
        anchors.fill: invite
        radius: width / 2
        color: Theme.shade
        edgeColor: Theme.hairline
        edgeWidth: 2

        Icon { anchors.centerIn: parent; source: "icons/seat"; size: 30; opacity: 0.4 }
    }
    IconButton { id: invite; objectName: "Invite"; x: 20; size: 64; visible: false; key: "GAMETABLE.INVITE"; icon: "icons/plus"; tone: "green" }

    Item {
        id: profile
        anchors.fill: parent
        visible: false

        PhotoPrefab { id: photo; objectName: "Photo"; x: 18; size: 68; ringColor: seat.isMySelf ? seat.mySelfColor : Theme.ivory }
        Panel { y: 68; width: parent.width; height: 28; radius: 14; variant: "glass" }
        CaptionText { id: chips; objectName: "Chips"; x: 4; y: 68; width: parent.width - 8; height: 28; align: Text.AlignHCenter; shrink: true; color: Theme.textGold }
        Column {
            x: 86
            y: 4
            spacing: 2

            Mark { id: m1 }
            Mark { id: m2 }
            Mark { id: m3 }
        }
        BalanceFlash { id: flash; anchors.horizontalCenter: parent.horizontalCenter; y: 16 }
    }

    // Speaks from the photo's upper corner towards the middle, or where that covers none of the horses, the players and
    // the buttons: above the horses' cards, in the band under the buttons, or beside the photo below the cards.
    PublicChatItemPrefab {
        id: bubble

        keptClearNames: ["Horses", "Stake", "Photo", "Chips", "Back", "Leaderboard", "Chat", "Countdown", "RaceResult"]
        places: [fromPhoto, aboveTheHorses, belowTheHorses]

        SpeechPlace { id: fromPhoto; tail: Qt.point(seat.speaksLeftward ? 10 : seat.width - 10, 4); leftward: seat.speaksLeftward; rightward: !seat.speaksLeftward }
        SpeechPlace { id: aboveTheHorses; tail: Qt.point(seat.speaksLeftward ? seat.width - 52 : 52, -14); leftward: seat.speaksLeftward; rightward: !seat.speaksLeftward }
        SpeechPlace { id: belowTheHorses; tail: Qt.point(seat.speaksLeftward ? photo.x - 2 : photo.x + photo.width + 6, 78); sideways: true; rightward: !seat.speaksLeftward }
    }
    Icon { id: chip; objectName: "FlyingChip"; size: 36; visible: false; source: "items/chip" }
}
