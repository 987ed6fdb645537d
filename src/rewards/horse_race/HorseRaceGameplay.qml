import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Table
import Tessel.Rewards
import Tessel.Social

HorseRaceGameplay {
    id: root

    // Six buttons between the two columns of players.
    readonly property real betWidth: Math.min(138, (width - 2 * 130 - 5 * 6) / 6)
    // The colours of horses 1 to 6, for the marks of the horses that a seat backed.
    readonly property var horseColors: [Theme.coral, Theme.cobalt, Theme.walnutDark, Theme.green, Theme.plum, Theme.amber]

    objectName: "HorseRace"
    backButtons: [leave]
    horseRaceManager: race
    betController: stakes
    players: [seat1, seat2, seat3, seat4, seat5, seat6]
    winnersParent: winners
    winnerTemplate: WinnerHorseSetterPrefab {}
    timerParentObj: countdown
    timerText: countdownText
    timerImage: countdownRing
    betButtons: [bet1, bet2, bet3, bet4, bet5, bet6]
    resultMsgText: result
    raceStateAnimator: phases
    winnerHorseImg: winnerHead
    winnerStand: stand
    betCanvasGroup: betPanel
    leaderboardBtn: leaderboard
    publicChatBtn: chat
    sequenceHighlightStack: tour
    publicChatController: raceChat
    challengeSendController: challenges

    PublicChatController { id: raceChat }
    ChallengeSendController { id: challenges }

    SequenceHighlightStack {
        id: tour
        SequenceHighlight { SortDataOfObjects { objects: [betPanel]; isClickable: true } }
        // The buttons that raise and lower the stake, where the words about raising it have the hand point.
        SequenceHighlight { SortDataOfObjects { objects: [stakes.plusButton, stakes.minusButton]; isClickable: true } }
        // The horses, to pick one of them.
        SequenceHighlight { SortDataOfObjects { objects: [bets]; isClickable: true } }
    }

    Backdrop { source: "room/backdrop_walnut" }

    // The track, which scrolls under the running horses.
    Item {
        id: track
        width: parent.width
        height: 330
        clip: true

        Picture { anchors.fill: parent; source: "race/sky"; tileSize: Qt.size(960, 240) }
        Picture { id: stands; y: 40; width: parent.width; height: 110; source: "race/stands"; tileSize: Qt.size(330, 110) }
        Picture { id: ground; y: 130; width: parent.width; height: 200; source: "race/track"; tileSize: Qt.size(300, 200) }
        Picture { y: 122; width: parent.width; height: 24; source: "race/fence"; tileSize: Qt.size(120, 24) }
        Picture { id: finish; x: parent.width - 200; y: 130; width: 20; height: 200; source: "race/finish"; tileSize: Qt.size(20, 200) }
        Item {
            id: lanes
            anchors.fill: parent

            Item { id: startPoint; x: 120; y: 270 }
            Item { id: endPoint; x: parent.width - 130; y: 270 }
            Item { id: outPoint; x: parent.width + 200; y: 270 }
        }
        // The mini track with the leader's marker.
        Plate { x: 120; y: 10; width: parent.width - 240; height: 16; radius: 8; color: Theme.shade }
        Item { id: miniStart; x: 128; y: 18 }
        Item { id: miniEnd; x: track.width - 128; y: 18 }
        Picture { id: marker; objectName: "LeadMarker"; x: 120; y: 4; width: 28; height: 28; source: "effects/disc"; visible: false }
        // The winner, on the track that the horses have left.
        SceneNode {
            id: stand
            objectName: "Winner"
            anchors { horizontalCenter: parent.horizontalCenter; top: stands.bottom }
            width: 360
            height: ground.y + ground.height - y
            visible: false

            Icon { anchors.centerIn: winnerHead; size: 300; source: "effects/rays"; color: Theme.brass; opacity: 0.45 }
            Picture { id: winnerHead; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 } width: 128; height: 128 }
            Plate {
                anchors { horizontalCenter: parent.horizontalCenter; top: winnerHead.bottom }
                width: line.width + 2 * Theme.gapLarge
                height: 48
                radius: 24
                color: Theme.walnutDark
                edgeColor: Theme.brass
                edgeWidth: 2

                Row {
                    id: line
                    anchors.centerIn: parent
                    spacing: Theme.gapSmall
                    BodyText { anchors.verticalCenter: parent.verticalCenter; key: "HORSE_RACE.WINNER"; bold: true; color: Theme.textGold }
                    HeadingText { objectName: "WinnerNumber"; anchors.verticalCenter: parent.verticalCenter; text: root.standingWinner; color: Theme.text }
                }
            }
        }
    }
    HorseRaceManager {
        id: race
        startPointTransform: startPoint
        endPointTransform: endPoint
        miniHorseStartTransform: miniStart
        miniHorseEndTransform: miniEnd
        outTrackTransform: outPoint
        spaceBetweenHorses: Qt.point(-14, 22)
        raceTrackObj: lanes
        horseTemplate: HorseRunnerPrefab {}
        finishLineImg: finish
        raceTrackImg: ground
        backgroundImage: stands
        miniHorseImg: marker
        horseData: [
            HorseData { colorName: "YELLOW"; color: Theme.amber; artFolder: "horses/6"; betHorseColorSprite: "horses/6/silks"; horseHeadSprite: "horses/6/head" },
            HorseData { colorName: "GREEN"; color: Theme.green; artFolder: "horses/4"; betHorseColorSprite: "horses/4/silks"; horseHeadSprite: "horses/4/head" },
            HorseData { colorName: "RED"; color: Theme.coral; artFolder: "horses/1"; betHorseColorSprite: "horses/1/silks"; horseHeadSprite: "horses/1/head" },
            HorseData { colorName: "BLACK"; color: Theme.walnutDark; artFolder: "horses/3"; betHorseColorSprite: "horses/3/silks"; horseHeadSprite: "horses/3/head" },
            HorseData { colorName: "BLUE"; color: Theme.cobalt; artFolder: "horses/2"; betHorseColorSprite: "horses/2/silks"; horseHeadSprite: "horses/2/head" },
            HorseData { colorName: "PURPLE"; color: Theme.plum; artFolder: "horses/5"; betHorseColorSprite: "horses/5/silks"; horseHeadSprite: "horses/5/head" }
        ]
    }

    // The top bar: leave, the latest winners, the board and the chat.
    IconButton { id: leave; objectName: "Back"; x: Theme.gapSmall; y: 340; icon: "icons/back"; key: "HORSE_RACE.LEAVE"; tone: "coral" }
    Row {
        id: winners
        x: leave.x + leave.width + Theme.gap
        y: 346
        spacing: 4
    }
    Row {
        anchors { right: parent.right; rightMargin: Theme.gapSmall }
        y: 340
        spacing: Theme.gapSmall
        IconButton { id: leaderboard; objectName: "Leaderboard"; icon: "icons/leaderboard"; key: "HORSE_RACE.LEADERBOARD"; tone: "walnut" }
        IconButton { id: chat; objectName: "Chat"; icon: "icons/chat"; key: "HORSE_RACE.CHAT"; tone: "turquoise" }
    }
    Item {
        id: countdown
        anchors.horizontalCenter: parent.horizontalCenter
        y: 338
        width: 64
        height: 64
        visible: false

        Picture { id: countdownRing; anchors.fill: parent; source: "effects/ring"; color: Theme.brass; fill: "Radial" }
        BodyText { id: countdownText; objectName: "Countdown"; anchors.centerIn: parent; bold: true; color: Theme.textGold }
    }
    // The race's outcome is the line the player waited for, so it is set as a title between the side buttons.
    HeadingText { id: result; objectName: "RaceResult"; anchors.horizontalCenter: parent.horizontalCenter; y: 336; width: 640; fontSize: Theme.titleSize; align: Text.AlignHCenter; color: Theme.textGold; raised: true; visible: root.showsResult && !countdown.visible }

    // The players, three on each side of the bets.
    Item {
        id: seats
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        // Above the bets, so that a speech bubble is not hidden under them.
        z: 2
        height: 220

        Column { x: Theme.gapSmall; spacing: 4; HorseRacePlayerPrefab { id: seat1; horseColors: root.horseColors } HorseRacePlayerPrefab { id: seat2; horseColors: root.horseColors } }
        Column { anchors.right: parent.right; anchors.rightMargin: Theme.gapSmall; spacing: 4; HorseRacePlayerPrefab { id: seat3; horseColors: root.horseColors; speaksLeftward: true } HorseRacePlayerPrefab { id: seat4; horseColors: root.horseColors; speaksLeftward: true } }
        Row { visible: false; HorseRacePlayerPrefab { id: seat5; horseColors: root.horseColors } HorseRacePlayerPrefab { id: seat6; horseColors: root.horseColors } }
    }
    SceneNode {
        id: betPanel
        objectName: "Bets"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 66 }
        width: bets.width
        height: bets.height

        Row {
            id: bets
            objectName: "Horses"
            spacing: 6
            HorseRaceBetPrefab { id: bet1; objectName: "Horse1"; width: root.betWidth }
            HorseRaceBetPrefab { id: bet2; objectName: "Horse2"; width: root.betWidth }
            HorseRaceBetPrefab { id: bet3; objectName: "Horse3"; width: root.betWidth }
            HorseRaceBetPrefab { id: bet4; objectName: "Horse4"; width: root.betWidth }
            HorseRaceBetPrefab { id: bet5; objectName: "Horse5"; width: root.betWidth }
            HorseRaceBetPrefab { id: bet6; objectName: "Horse6"; width: root.betWidth }
        }
    }
    BetControllerPrefab { id: stakes; objectName: "Stake"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 } }

    ClipAnimator {
        id: phases
        Clip { name: "inBet"; seconds: 0.3; Track { target: betPanel; name: "opacity"; values: [0.6, 1] } }
        Clip { name: "start"; seconds: 0.4; Track { target: track; name: "scale"; values: [1, 1.02, 1] } }
        Clip { name: "run"; seconds: 0.3; Track { target: betPanel; name: "opacity"; values: [1, 0.85] } }
        Clip { name: "result"; seconds: 0.6; Track { target: result; name: "scale"; values: [0.8, 1.1, 1] } }
    }
}
