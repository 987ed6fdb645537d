import QtQuick
import Tessel.Okey
import Tessel.Scene
import Tessel.Social
import Tessel.Table
import Tessel.Ui

// A seat on one side of the table. Its spots are children of the table, since cards move in the table's space.
PlayerActor {
    id: seat

    // "near", "right", "far" or "left".
    property string side

    readonly property Item table: parent
    readonly property bool isFar: side === "far"
    readonly property bool isOkey: family === "OKEY"
    readonly property real turnProgress: turn.progress
    readonly property bool isWaiting: gameState === "START"
    // The side of the photo on which there is room, and the way from the table's middle to this seat.
    readonly property int inward: side === "right" || isFar ? -1 : 1
    readonly property point outward: ({ near: Qt.point(0, -1), right: Qt.point(1, 0), far: Qt.point(0, 1), left: Qt.point(-1, 0) })[side]
    readonly property real rim: Math.min(table.width / 2 - (isOkey ? 60 : 70), 600)
    readonly property point place: side === "near" ? Qt.point(-rim, (isOkey ? 112 : 130) - table.height / 2)
                                 : isFar ? Qt.point(0, table.height / 2 - (isOkey ? 48 : 56))
                                 : Qt.point(outward.x * rim, isOkey ? 100 : 70)

    component Spot: GamePlacement {
        required property Item on
        parent: on
    }

    component Line: CaptionText { width: parent.width; height: 21; color: Theme.textGold; shrink: true; align: Text.AlignHCenter }

    function beside(across, up) {
        return Qt.point(place.x + inward * across, place.y + up)
    }

    width: 84
    height: 84
    anchoredPosition: place
    scale: isOkey ? 0.86 : 1

    playerPhoto: photo
    voicePlayer: microphone
    publicChatItem: bubble
    nameText: name
    userBalanceText: chips
    levelText: level
    winRate: wins
    infoRotator: details
    teamItem: team
    bidCountTextMesh: tricks.label
    bidTextOnProfile: bid
    pistiCountText: pistis.label
    scoreText: points.label
    kickPlayerBtn: kick
    openGiftBtn: gift
    timerParentGOs: [countdown]
    challengeArgs: ChallengeArgs { challengeBtn: invite; infoTexts: [invite.label] }
    okeySubModule: okey
    bgRect: extent
    offlinePhotoResourcePath: "avatars/" + ({ near: "default", right: "3", far: "8", left: "14" })[side]
    searchingPhotoResourcePath: "avatars/default"

    groundPlacement: Spot {
        on: seat.table
        anchoredPosition: Qt.point(seat.outward.x * 98, 20 + seat.outward.y * 62)
        scale: 0.84
        rotation: seat.outward.x * -6 + seat.outward.y * 2
    }
    playCardPlacement: Spot { on: seat.table; anchoredPosition: seat.place; scale: 0.4 }
    distributingPlacement: Spot { on: seat.table; anchoredPosition: Qt.point(seat.outward.x * seat.rim * 0.55, 36 + seat.outward.y * 110) }
    giftPlacement: Spot { on: seat.table; anchoredPosition: seat.beside(-44, -22) }
    // The far row keeps below the scores and the photo above it.
    openHandPlacement: Spot { on: seat.table; anchoredPosition: Qt.point(seat.outward.x * (seat.rim - 190), seat.isFar ? seat.place.y - 124 : 36 + seat.outward.y * 150) }
    // Mine rise from above the hand's first cards, the others' go down beside the seat. At a Batak table mine keep
    // right of the buried cards, which rest as far left of the middle as the widest choice panel's half, 318 at least:
    // past that card's tilted half and a gap, by half of the widest share.
    readonly property real rewardAcross: side === "near" && family === "BATAK" ? Math.max(130, rim + 110 - Math.max(table.width * 0.235, 318)) : 130
    rewardPlacements: [
        Spot { on: seat.table; anchoredPosition: seat.isFar ? seat.beside(0, -76) : seat.beside(seat.rewardAcross, seat.side === "near" ? 64 : 40) },
        Spot { on: seat.table; anchoredPosition: seat.isFar ? seat.beside(0, -116) : seat.beside(seat.rewardAcross, seat.side === "near" ? 104 : 0) },
        Spot { on: seat.table; anchoredPosition: seat.isFar ? seat.beside(0, -156) : seat.beside(seat.rewardAcross, seat.side === "near" ? 144 : -40) }
    ]

    Item {
        id: extent

        x: Math.min(0, plate.x)
        width: plate.x + plate.width - x
        height: Math.max(seat.height, plate.y + plate.height)
    }

    // The name, and a line about the player.
    Panel {
        id: plate

        objectName: "NamePlate"
        x: seat.isFar ? seat.width - 18 : (seat.width - width) / 2
        y: seat.isFar ? (seat.height - height) / 2 : seat.height + 2
        width: seat.isFar ? 146 : 128
        // Room below the rotating line, so that the line coming in stays inside the frame.
        height: details.visible ? 58 : 34
        visible: !seat.isBlurred
        radius: Theme.radiusSmall
        variant: "glass"
        edgeColor: Qt.alpha(seat.frameColor, 0.8)

        Item {
            anchors { fill: parent; leftMargin: seat.isFar ? 28 : 6; rightMargin: 6; topMargin: seat.isFar ? 5 : 7 }

            BodyText { id: name; objectName: "Name"; width: parent.width; height: 23; fontSize: Theme.captionSize; bold: true; align: Text.AlignHCenter }

            InfoRotatorPrefab {
                id: details
                objectName: "Details"

                anchors.top: name.bottom
                width: parent.width
                height: 21
                visible: seat.hasUser && !seat.isWaiting
                items: [
                    RotatorItem { item: chips; showTimeMs: 8000 },
                    RotatorItem { item: level; showTimeMs: 4000 },
                    RotatorItem { item: wins; showTimeMs: 4000 }
                ]

                Line { id: chips; objectName: "ChipsLine" }
                Line { id: level; objectName: "LevelLine" }
                Line { id: wins; objectName: "WinsLine" }
            }
        }
        // The whole plate is the skip button of its line, since the line alone is too thin to touch.
        Button {
            objectName: "NextLine"
            anchors.fill: parent
            enabled: details.visible
            clickSound: false
            Accessible.name: name.text
            onClicked: details.OnChangeBtnClicked()
        }
    }

    TeamItem {
        id: team

        anchors { horizontalCenter: plate.horizontalCenter; top: plate.bottom; topMargin: 1 }
        width: teamName.x + teamName.width
        height: 24
        opacity: hasTeam ? 1 : 0
        enabled: hasTeam
        teamNameText: teamName
        teamPhoto: teamLogo

        Plate { anchors { fill: parent; leftMargin: -2; rightMargin: -6 } radius: Theme.radiusSmall; color: Theme.dim }
        TeamPhotoPrefab { id: teamLogo; size: 24; opensTeam: false }
        CaptionText { id: teamName; x: 27; width: Math.min(implicitWidth, 92); height: parent.height; color: Theme.text; raised: true }
    }

    Plate { anchors.fill: parent; radius: width / 2; color: Theme.walnutDark; shadowSize: 8 }

    ClipAnimator {
        id: countdown

        objectName: "Timer"
        visible: false

        // A turn's ring empties over many seconds, and every frame that the window draws walks the whole table: it
        // moves at most 30 times a second, at the same steps as the choices' ring and the seats' and the header's
        // turning lines, so that they draw in the same frames and not each in frames of its own.
        Clip { id: turn; name: "anTimer"; seconds: 1; framesPerSecond: 30 }
    }

    Plate {
        objectName: "TimerRing"
        anchors { fill: parent; margins: -8 }
        visible: countdown.visible
        radius: width / 2
        color: Theme.dim

        Picture {
            anchors.fill: parent
            source: "effects/ring"
            fill: "Radial"
            // In steps too small to see, so that most frames have nothing to draw.
            fillAmount: Math.ceil((1 - turn.progress) * 240) / 240
            color: turn.progress < 0.5 ? Theme.positive : turn.progress < 0.75 ? Theme.textGold : Theme.coral
        }
    }

    PhotoPrefab { id: photo; objectName: "Photo"; anchors.fill: parent; visible: !seat.isBlurred; ringColor: seat.frameColor }

    // Until the game starts, nobody can pick their opponents by their looks.
    AvatarFrame {
        objectName: "Blur"
        anchors.fill: parent
        visible: seat.isBlurred
        ringColor: seat.frameColor

        // Above the microphone, which keeps the photo's lower corner; the crown takes this place only once the game runs.
        SeatMark { objectName: "Ready"; x: 62; y: -4; icon: "icons/check" }
    }

    Plate {
        anchors { fill: parent; margins: 4 }
        visible: seat.isWaiting && !seat.hasUser && seat.gameStatus === "ONLINE"
        radius: width / 2
        color: Theme.dim

        Spinner { anchors.centerIn: parent; size: 44; visible: !invite.visible }
    }

    Plate {
        objectName: "Bid"
        anchors { fill: parent; margins: 4 }
        visible: seat.bidState === "OnProfile"
        radius: width / 2
        color: Theme.dim

        HeadingText { id: bid; anchors { fill: parent; margins: 5 } fontSize: text.length > 3 ? 22 : text.length > 2 ? 28 : 40; align: Text.AlignHCenter }
    }

    // Above my own photo, since the hand begins right beside it.
    Column {
        id: counters

        // As wide as the count of tricks also while that is still hidden, so that the column stands where it will show.
        // A Pisti seat counts no tricks, and its points and pistis keep by the photo.
        width: Math.max(seat.family === "PISTI" ? 0 : tricks.width, points.visible ? points.width : 0, pistis.visible ? pistis.width : 0)
        x: seat.side === "near" ? (seat.width - width) / 2 : seat.inward > 0 ? seat.width + 12 : -width - (gift.visible ? 22 : 12)
        y: seat.side === "near" ? -height - 12 : (seat.height - height) / 2
        visible: !seat.isWaiting
        spacing: Theme.gapTiny

        SeatCounter { id: tricks; objectName: "Tricks"; visible: seat.bidState === "InGame" }
        SeatCounter { id: points; objectName: "Points"; visible: seat.family === "PISTI"; icon: "icons/star" }
        SeatCounter { id: pistis; objectName: "Pistis"; visible: seat.family === "PISTI"; icon: "icons/bolt" }
    }

    // Above the photo, since the piles and the opened groups have the room beside it, and right of the dealer's mark
    // on the rim's left. A side seat's stand wholly above the photo, under the well of discards there; mine, which
    // has no such room, on the photo's upper edge. The far seat has none above its photo, which stands at the screen's
    // edge, nor under it, where the groups begin: its points stand left of the photo, where its counts stand at a card
    // table, level with its upper half, past the dealer's mark and above the gift, and grow away from the photo.
    PlayerActorOkeySubModule {
        id: okey

        x: seat.isFar ? -12 : seat.width / 2 + 18
        y: seat.isFar ? 18 : seat.side === "near" ? 0 : -16
        visible: seat.isOkey
        okeyPlayCardPlacement: Spot { on: seat.table; anchoredPosition: seat.place; scale: 0.7 }

        Okey101PlayerScorePanelPrefab { subModule: okey; growsLeftward: seat.isFar }
    }

    SeatMark { objectName: "Dealer"; x: -8; y: -4; visible: seat.dealerStatus; icon: "icons/cards"; color: Theme.ivory; bottomColor: Theme.silver }
    SeatMark { objectName: "Trumper"; x: 62; y: -4; visible: seat.trumperStatus; icon: "icons/crown" }
    SeatMark { objectName: "Creator"; x: -8; y: -4; visible: seat.roomCreator && seat.isWaiting; icon: "icons/key" }

    IconButton {
        id: gift

        objectName: "Gift"
        x: -32
        y: 36
        visible: seat.hasUser && !seat.hasGift && !seat.isWaiting && seat.gameStatus === "ONLINE"
        key: "GAMETABLE.GIFT"
        icon: "items/gift"
        iconSize: 30
        flat: true
    }

    VoicePlayerPrefab { id: microphone; x: 50; y: 38 }

    // Speaks towards the middle of the table, or where that covers none of the seats, the open choice with its clock,
    // the cards, the top buttons and the bonus clock: above the photo nearer the edge, under the name, beside the
    // photo, or under the name in shorter lines. My own bubble rises above my counters, which it would hide.
    PublicChatItemPrefab {
        id: bubble

        readonly property real under: plate.y + plate.height + (team.opacity > 0 ? team.height + 1 : 0)

        keptClearNames: ["Photo", "Blur", "NamePlate", "ChoicePanel", "Card", "TopButtons", "TimedBonus", "TimedBonusTime"]
        places: seat.side === "near" ? [mine]
              : seat.isFar ? [facing, besideFar]
              : seat.side === "right" ? [fromRight, aboveRight, underRight, besideRight, narrowUnderRight]
              : [fromLeft, aboveLeft, underLeft, narrowUnderLeft]

        SpeechPlace { id: mine; tail: Qt.point(seat.width / 2, counters.visible && counters.height > 0 ? counters.y - 4 : 4); rightward: true }
        SpeechPlace { id: facing; tail: Qt.point(seat.width / 2, seat.height - 4); below: true }
        SpeechPlace { id: besideFar; tail: Qt.point(-4, seat.height / 2); sideways: true }
        SpeechPlace { id: fromRight; tail: Qt.point(10, 4); leftward: true }
        SpeechPlace { id: aboveRight; tail: Qt.point(seat.width - 28, -30); leftward: true }
        SpeechPlace { id: underRight; tail: Qt.point(seat.width / 2, bubble.under); below: true; leftward: true }
        SpeechPlace { id: narrowUnderRight; tail: Qt.point(seat.width - 10, bubble.under); below: true; leftward: true; narrow: true }
        SpeechPlace { id: besideRight; tail: Qt.point(-4, seat.height / 2); sideways: true }
        SpeechPlace { id: fromLeft; tail: Qt.point(seat.width - 10, 4); shift: 70 }
        SpeechPlace { id: aboveLeft; tail: Qt.point(28, -30); rightward: true }
        SpeechPlace { id: underLeft; tail: Qt.point(seat.width / 2, bubble.under); below: true; rightward: true }
        SpeechPlace { id: narrowUnderLeft; tail: Qt.point(10, bubble.under); below: true; rightward: true; narrow: true }
    }

    IconButton { id: invite; objectName: "Invite"; anchors.centerIn: parent; visible: false; key: "GAMETABLE.INVITE"; icon: "icons/plus"; tone: "green" }

    IconButton {
        id: kick

        objectName: "Kick"
        x: seat.inward > 0 ? seat.width - 6 : -width + 6
        y: -8
        visible: false
        clickSound: false
        key: "GAMETABLE.KICK"
        icon: "icons/close"
        tone: "coral"
    }
}
