import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Store
import Tessel.Rewards

// Three reels in a lit cabinet, the stake below and the winners' band above.
SlotMachineMenu {
    id: root

    objectName: "SlotMachine"
    backButtons: [back]
    machineState: UIUpdaterByState { states: [loading, machine, closed, unanswered]; unansweredState: 3 }
    retryButton: unanswered.button
    headerCanvasGroup: header
    chipText: chips.label
    chipUpdateText: chipDelta
    chipUpdateAnimator: chipMotion
    slotMatrix: Qt.point(3, 3)
    itemData: [
        SlotItemData { name: "cherry"; sprite: "reels/cherry" },
        SlotItemData { name: "lemon"; sprite: "reels/lemon" },
        SlotItemData { name: "grapes"; sprite: "reels/grapes" },
        SlotItemData { name: "melon"; sprite: "reels/melon" },
        SlotItemData { name: "pomegranate"; sprite: "reels/pomegranate" },
        SlotItemData { name: "bell"; sprite: "reels/bell" },
        SlotItemData { name: "clover"; sprite: "reels/clover" },
        SlotItemData { name: "horseshoe"; sprite: "reels/horseshoe" },
        SlotItemData { name: "star"; sprite: "reels/star" },
        SlotItemData { name: "gem"; sprite: "reels/gem" },
        SlotItemData { name: "bar"; sprite: "reels/bar" },
        SlotItemData { name: "seven"; sprite: "reels/seven" }
    ]
    slotMachineManager: reels
    betController: bet
    spinBtn: spin
    resultLocText: result
    winParticle: confetti
    photo: winnerPhoto
    infoText: winnerLine
    upperInfoState: UIUpdaterByState { states: [bandDefault, bandWinner] }
    upperInfoPartCG: band
    myBigWinGO: bigWin
    myBigWinRewardText: bigWinAmount
    infoPopovers: payoffs
    infoBtn: info
    leaderboardBtn: leaders
    tutorialStack: tour

    SequenceHighlightStack {
        id: tour
        // Each lights what its words name, first, where the hand points: the amount, its buttons, the round button.
        SequenceHighlight { SortDataOfObjects { objects: [bet.amountLabel] } }
        SequenceHighlight { SortDataOfObjects { objects: [bet.plusButton, bet.minusButton]; isClickable: true } }
        SequenceHighlight { SortDataOfObjects { objects: [spin.face] } }
        SequenceHighlight { SortDataOfObjects { objects: [spin.face] } }
    }
    Backdrop { source: "room/backdrop_wine" }
    Icon { anchors.centerIn: cabinet; size: 900; source: "effects/rays"; color: Theme.brass; opacity: 0.18 }

    SceneNode {
        id: band
        objectName: "Band"
        anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: 6 }
        width: Math.min(parent.width - 2 * Theme.gap, 720)
        height: 52

        Panel { anchors.fill: parent; variant: "glass"; radius: height / 2 }
        BodyText {
            id: bandDefault
            anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge }
            key: "SLOT_MACHINE.BAND"
            align: Text.AlignHCenter
            verticalAlign: Text.AlignVCenter
            color: Theme.textGold
            shrink: true
        }
        Row {
            id: bandWinner
            anchors.centerIn: parent
            visible: false
            spacing: Theme.gap

            PhotoPrefab { id: winnerPhoto; size: 48; opensProfile: false; anchors.verticalCenter: parent.verticalCenter }
            BodyText { id: winnerLine; objectName: "WinnerLine"; width: band.width - 120; anchors.verticalCenter: parent.verticalCenter; shrink: true }
        }
    }

    Item {
        id: cabinet
        anchors { horizontalCenter: parent.horizontalCenter; top: band.bottom; topMargin: 6 }
        width: 560
        height: 336

        Picture { anchors.fill: parent; source: "slot/cabinet" }
        Spinner { id: loading; anchors.centerIn: parent }
        UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "MINI_GAMES.NO_ANSWER"; onLight: true }
        Column {
            id: closed
            anchors.centerIn: parent
            visible: false
            spacing: Theme.gapSmall

            Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 64; source: "icons/lock"; color: Theme.ink }
            BodyText { width: 400; key: "MINI_GAMES.CLOSED"; wrap: true; align: Text.AlignHCenter; color: Theme.ink }
        }
        Item {
            id: machine
            objectName: "Reels"
            x: 40
            y: 37
            width: 480
            height: 262
            visible: false

            Row {
                id: reelRow
                anchors.fill: parent
                spacing: 3
            }
            SlotMachineManager {
                id: reels
                slotsObject: reelRow
                slotTemplate: SlotPrefab { width: 158 }
                slotItemTemplate: Picture { width: 82; height: 82 }
                itemHeight: 82
            }
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 2; color: Theme.coral; opacity: 0.5 }
        }
        ParticleEmitter {
            id: confetti
            anchors.centerIn: parent
            sprites: ["effects/confetti", "items/chip", "effects/sparkle"]
            colors: [Theme.brass, Theme.coral, Theme.turquoise, Theme.ivory]
            burst: 40
            particleSize: 30
        }
    }

    HeadingText {
        id: result
        objectName: "Result"
        anchors { horizontalCenter: parent.horizontalCenter; top: cabinet.bottom; topMargin: 2 }
        width: cabinet.width
        align: Text.AlignHCenter
        color: Theme.textGold
        raised: true
    }

    Item {
        id: controls
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapSmall }
        width: Math.min(parent.width - 2 * Theme.gap, 820)
        height: 120

        Column {
            id: stake
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gapTiny

            CaptionText { key: "SLOT_MACHINE.BET"; color: Theme.textMuted }
            BetControllerPrefab { id: bet; width: 320 }
        }
        SlotMachineSpinButtonPrefab { id: spin; anchors.right: parent.right; width: 340; baseOfMiniGameMenu: root }
    }

    PayoffTablePopoverPrefab {
        id: leftTable
        objectName: "PayoffLeft"
        anchors { right: cabinet.left; rightMargin: -40; verticalCenter: cabinet.verticalCenter }
        width: 240
        height: cabinet.height - 20
    }
    PayoffTablePopoverPrefab {
        id: rightTable
        objectName: "PayoffRight"
        anchors { left: cabinet.right; leftMargin: -40; verticalCenter: cabinet.verticalCenter }
        width: 240
        height: cabinet.height - 20
    }
    SlotMachinePayoffPopovers {
        id: payoffs
        lefttPayoffTablePopovers: leftTable
        rightPayoffTablePopovers: rightTable
        infoAnimator: payoffMotion
    }
    ClipAnimator {
        id: payoffMotion
        Clip {
            name: "goIn"; trigger: "goIn"; seconds: 0.25
            Cue { name: "Show"; at: 0 }
            Track { target: leftTable; name: "opacity"; values: [0, 1] }
            Track { target: rightTable; name: "opacity"; values: [0, 1] }
        }
        Clip {
            name: "goOut"; trigger: "goOut"; seconds: 0.2
            Track { target: leftTable; name: "opacity"; values: [1, 0] }
            Track { target: rightTable; name: "opacity"; values: [1, 0] }
            Cue { name: "Hide"; at: 1 }
        }
    }

    SceneNode {
        id: bigWin
        objectName: "BigWin"
        anchors.centerIn: cabinet
        width: 560
        height: 200
        visible: false

        Icon { anchors.centerIn: parent; size: 520; source: "effects/rays"; color: Theme.brass; opacity: 0.6 }
        RibbonTitle { anchors.horizontalCenter: parent.horizontalCenter; width: 460; key: "SLOT_MACHINE.BIG_WIN" }
        // A dark band under the amount keeps it readable over the pale reels and the confetti.
        Plate {
            anchors.centerIn: bigWinAmount
            width: Math.min(bigWinAmount.implicitWidth, bigWinAmount.width) + 2 * Theme.gapLarge
            height: bigWinAmount.height + Theme.gapSmall
            radius: height / 2
            color: Theme.dim
            visible: bigWinAmount.text !== ""
        }
        TitleText {
            id: bigWinAmount
            objectName: "BigWinAmount"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            width: 460
            fontSize: Theme.displaySize
            color: Theme.textGold
            raised: true
            align: Text.AlignHCenter
        }
        NumberAnimation on scale { running: bigWin.visible; from: 0.6; to: 1; duration: 300; easing.type: Easing.OutBack }
    }

    TitleBar { id: bar }
    SceneNode {
        id: header
        anchors.fill: bar

        IconButton { id: back; objectName: "Back"; x: Theme.gap; y: 7; icon: "icons/back"; key: "BACK"; tone: "brass" }
        TitleText {
            anchors { left: back.right; right: tools.left; margins: Theme.gap; verticalCenter: back.verticalCenter }
            key: "LOBBY.SLOT_MACHINE"
            align: Text.AlignLeft
        }
        Row {
            id: tools
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: back.verticalCenter }
            spacing: Theme.gapSmall

            IconButton { id: info; objectName: "Info"; icon: "icons/info"; key: "SLOT_MACHINE.PAYOFFS"; tone: "turquoise" }
            IconButton { id: leaders; objectName: "Leaderboard"; icon: "icons/leaderboard"; key: "MINI_GAMES.LEADERBOARD"; tone: "plum" }
            Item {
                width: chips.width
                height: chips.height

                AmountPill { id: chips; objectName: "Chips"; width: 230 }
                HeadingText {
                    id: chipDelta
                    objectName: "ChipDelta"
                    anchors { horizontalCenter: chips.horizontalCenter; top: chips.bottom }
                    opacity: 0
                    raised: true
                }
            }
        }
    }
    ClipAnimator {
        id: chipMotion
        defaultClip: "Idle"
        Clip { name: "Idle" }
        Clip {
            name: "Play"; trigger: "Play"; seconds: 1.2; next: "Idle"
            Track { target: chipDelta; name: "opacity"; values: [0, 1, 1, 0] }
            Track { target: chipDelta; name: "scale"; values: [0.7, 1.15, 1, 1] }
        }
    }
}
