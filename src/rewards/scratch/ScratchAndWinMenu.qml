import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Store
import Tessel.Rewards

// The cards on offer, then the fan and the card that the player rubs open.
ScratchAndWinMenu {
    id: root

    // One kind of card on offer, with its prize list that slides over it.
    component OfferLooks: Item {
        id: looks

        property alias art: picture.source
        property alias titleKey: title.key
        property alias noteKey: note.key
        property alias list: prizes
        readonly property alias listPane: prizeList
        property alias info: infoButton
        default property alias content: actions.data

        anchors.fill: parent

        Panel { anchors.fill: parent; variant: "walnut" }
        HeadingText { id: title; y: Theme.gap; width: parent.width; align: Text.AlignHCenter; color: Theme.textGold }
        CaptionText { id: note; anchors.top: title.bottom; width: parent.width; align: Text.AlignHCenter; color: Theme.textMuted }
        Picture { id: picture; anchors { horizontalCenter: parent.horizontalCenter; top: note.bottom; topMargin: Theme.gapSmall }
            width: 190; height: 264 }
        IconButton { id: infoButton; objectName: "Prizes"; anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall }
            icon: "icons/info"; key: "SCRATCH_AND_WIN.PRIZES"; tone: "turquoise"; size: 48 }
        Column {
            id: actions
            anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gapSmall
        }
        // As tall as its prizes, so that no empty paper hangs below them.
        SceneNode {
            id: prizes
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 84 }
            height: Math.min(parent.height - 84, prizeList.count * (prizeList.rowSize + prizeList.spacing) - prizeList.spacing + 2 * Theme.gapSmall)
            opacity: 0
            visible: opacity > 0

            Panel { anchors.fill: parent; variant: "paper" }
            ListPane {
                id: prizeList
                objectName: "PrizeList"
                anchors { fill: parent; margins: Theme.gapSmall }
                rowSize: 48
                spacing: 4
                rowTemplate: InfoRewardItemPrefab {}
            }
        }
    }

    objectName: "ScratchAndWin"
    backButtons: [back]
    machineState: UIUpdaterByState { states: [loading, stage, closed, unanswered]; unansweredState: 3 }
    retryButton: unanswered.button
    headerCanvasGroup: header
    chipText: chips.label
    chipUpdateText: chipDelta
    chipUpdateAnimator: chipMotion
    itemArgs: [
        ArgsByItemTag { type: "CHIP"; image: "items/chips_3" },
        ArgsByItemTag { type: "TESSEL_MONEY"; image: "items/money_2" },
        ArgsByItemTag { type: "MEGAPHONE"; image: "items/megaphone" }
    ]
    scratchCardManager: card
    buyCardCanvasGroup: offers
    scratchCardGroup: dealing
    panelAnimator: panels
    loseFilter: lose
    buyableScratchCards: [gold, blue]
    leaderboardBtn: leaders

    Backdrop { source: "room/backdrop_night" }

    SceneNode {
        id: stage
        anchors.fill: parent
        visible: false

    SceneNode {
        id: offers
        objectName: "Offers"
        anchors { top: parent.top; topMargin: Theme.barHeight + Theme.gap; bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Theme.gap, 860)
        visible: false

        // A screen taller than the reference one centres the panels instead of stretching the wood between their art
        // and their buttons.
        readonly property real panelHeight: Math.min(height, 640 - Theme.barHeight - 2 * Theme.gap)

        Row {
            anchors.centerIn: parent
            spacing: Theme.gapLarge

            BuyableScratchCardChips {
                id: gold
                objectName: "GoldCard"
                width: 400
                height: offers.panelHeight
                animator: goldInfo
                infinityScrollView: goldLooks.listPane
                infoBtn: goldLooks.info
                buyBtn: buyGold
                buttonState: UIUpdaterByState { states: [cannotPay, canPay] }
                betController: price
                buyButtonText: buyGold.label

                OfferLooks {
                    id: goldLooks
                    art: "scratch/card_gold"
                    titleKey: "SCRATCH_AND_WIN.GOLD"
                    noteKey: "SCRATCH_AND_WIN.GOLD_NOTE"

                    BetControllerPrefab { id: price; objectName: "Stake"; width: 300 }
                    Item {
                        width: 300
                        height: Theme.touchSize

                        TextButton { id: buyGold; objectName: "BuyGold"; anchors.fill: parent; icon: "items/chip"; tone: canPay.visible ? "green" : "disabled" }
                        Item { id: canPay; visible: false }
                        Item { id: cannotPay; visible: false }
                    }
                }
                ClipAnimator {
                    id: goldInfo
                    Clip { name: "open"; trigger: "open"; seconds: 0.2; Track { target: goldLooks.list; name: "opacity"; values: [0, 1] } }
                    Clip { name: "close"; trigger: "close"; seconds: 0.2; Track { target: goldLooks.list; name: "opacity"; values: [1, 0] } }
                }
            }
            BuyableScratchCardRewarded {
                id: blue
                objectName: "BlueCard"
                width: 400
                height: offers.panelHeight
                animator: blueInfo
                infinityScrollView: blueLooks.listPane
                infoBtn: blueLooks.info
                rewardedVideoBtn: video

                OfferLooks {
                    id: blueLooks
                    art: "scratch/card_blue"
                    titleKey: "SCRATCH_AND_WIN.BLUE"
                    noteKey: "SCRATCH_AND_WIN.BLUE_NOTE"

                    BaseRewardedVideoBtn {
                        id: video
                        width: 300
                        height: Theme.touchSize
                        adPlace: "scratch_and_win_rewarded_video"
                        btn: watch

                        TextButton { id: watch; objectName: "WatchVideo"; anchors.fill: parent; key: "SCRATCH_AND_WIN.WATCH"; icon: "icons/video"; tone: "plum" }
                    }
                }
                ClipAnimator {
                    id: blueInfo
                    Clip { name: "open"; trigger: "open"; seconds: 0.2; Track { target: blueLooks.list; name: "opacity"; values: [0, 1] } }
                    Clip { name: "close"; trigger: "close"; seconds: 0.2; Track { target: blueLooks.list; name: "opacity"; values: [1, 0] } }
                }
            }
        }
    }

    SceneNode {
        id: dealing
        objectName: "Dealing"
        anchors { fill: parent; topMargin: Theme.barHeight }
        visible: false

        ScratchCardManager {
            id: card
            objectName: "Card"
            anchors.centerIn: parent
            // The grid of spots with the card's rim around it, wide enough for the plate under the spots to keep
            // clear of the card's frame.
            width: 3 * slotSize + 2 * 8 + 104
            height: card.cardHeight
            slotSize: 136
            slotsGroup: cells
            scratchableAreasGroup: spots
            scratchableAreaTemplate: ScratchableAreaParentPrefab {}
            itemTemplate: ScratchItemPrefab {}
            cardBackground: face
            scratchCardArgs: [
                ScratchCardArgsByType { type: "GOLD_SCRATCHER"; cardBackgroundSprite: "scratch/face_gold"; backSprite: "scratch/back_gold"; surfaceSprite: "scratch/foil_gold"; slotBackground: "scratch/spot"; title: goldTitle },
                ScratchCardArgsByType { type: "BLUE_SCRATCHER"; cardBackgroundSprite: "scratch/face_blue"; backSprite: "scratch/back_blue"; surfaceSprite: "scratch/foil_blue"; slotBackground: "scratch/spot"; title: blueTitle }
            ]
            selectableScratchCards: fanCards.children
            selectScratchCardController: picking
            scratchParticle: dust
            areaChildGO: cardFace
            scratchCardAnimator: cardMotion

            SceneNode {
                id: cardFace
                anchors.fill: parent
                visible: false

                Picture { id: face; anchors.fill: parent; preserveAspect: false }
                // The title sits in the middle of the art's top band, above the plate of spots.
                HeadingText { id: goldTitle; y: parent.height * 56 / 500 - height / 2; width: parent.width; key: "SCRATCH_AND_WIN.GOLD"; align: Text.AlignHCenter; color: Theme.ink; visible: false }
                HeadingText { id: blueTitle; y: parent.height * 56 / 500 - height / 2; width: parent.width; key: "SCRATCH_AND_WIN.BLUE"; align: Text.AlignHCenter; color: Theme.ivory; visible: false }
                // The plate follows the rows of spots, however many the card has.
                Inset { objectName: "Plate"; anchors { fill: cells; margins: -Theme.gapSmall } }
                Grid { id: cells; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
                    columns: 3; spacing: 8 }
                Grid { id: spots; anchors.fill: cells; columns: 3; spacing: 8 }
                // Under the card where the screen leaves a line of room below it, else beside it on its right: a card
                // of three rows fills a wide screen's height. Running text in ivory, read at arm's length over the
                // night backdrop.
                BodyText {
                    id: hint

                    readonly property bool isBelow: (dealing.height - parent.height) / 2 >= Theme.gapSmall + Math.ceil(fontSize * 1.5)
                    readonly property real sideRoom: Math.min(240, (dealing.width - parent.width) / 2 - 2 * Theme.gap)
                    // As many lines as that room needs, but as narrow as they stay that many, so that they are about as
                    // long and no word is left alone on the last.
                    readonly property real sideWidth: {
                        const words = shownText.split(" ");
                        const space = wordMetrics.advanceWidth(" ");
                        const linesAt = room => {
                            let lines = 1;
                            let line = -space;
                            for (const word of words) {
                                const width = wordMetrics.advanceWidth(word);
                                if (line + space + width > room && line > 0) {
                                    ++lines;
                                    line = width;
                                } else {
                                    line += space + width;
                                }
                            }
                            return lines;
                        };
                        const lines = linesAt(sideRoom - 2);
                        let fits = sideRoom - 2;
                        let wraps = fits / lines;
                        while (fits - wraps > 2) {
                            const middle = (fits + wraps) / 2;
                            if (linesAt(middle) === lines) fits = middle;
                            else wraps = middle;
                        }
                        return Math.ceil(fits) + 2;
                    }

                    objectName: "Hint"
                    x: isBelow ? (parent.width - width) / 2 : parent.width + Theme.gap
                    y: isBelow ? parent.height + Theme.gapSmall : (parent.height - height) / 2
                    width: isBelow ? implicitWidth : sideWidth
                    wrap: !isBelow
                    align: Text.AlignHCenter
                    key: "SCRATCH_AND_WIN.HELP"
                    raised: true
                    opacity: 0

                    FontMetrics { id: wordMetrics; font { family: Theme.fontFamily; pixelSize: hint.fontSize; weight: hint.weight } }
                }
            }
            ParticleEmitter {
                id: dust
                sprites: ["effects/sparkle", "effects/disc"]
                colors: [Theme.silver, Theme.ivory]
                burst: 4
                rate: 30
                lifeSeconds: 0.6
                particleSize: 12
                speed: 120
                gravity: 500
            }
        }
        SceneNode {
            id: fanParent
            anchors.centerIn: parent
            width: 0
            height: 0

            Item {
                id: fanCards
                SelectableScratchCardPrefab { objectName: "FanCard0"; index: 0; controller: picking }
                SelectableScratchCardPrefab { objectName: "FanCard1"; index: 1; controller: picking }
                SelectableScratchCardPrefab { objectName: "FanCard2"; index: 2; controller: picking }
                SelectableScratchCardPrefab { objectName: "FanCard3"; index: 3; controller: picking }
                SelectableScratchCardPrefab { objectName: "FanCard4"; index: 4; controller: picking }
                SelectableScratchCardPrefab { objectName: "FanCard5"; index: 5; controller: picking }
                SelectableScratchCardPrefab { objectName: "FanCard6"; index: 6; controller: picking }
            }
        }
        TitleText {
            objectName: "PickNote"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapLarge * 2 }
            width: parent.width
            visible: fanParent.visible
            key: "SCRATCH_AND_WIN.PICK"
            align: Text.AlignHCenter
            raised: true
        }
        SelectScratchCardController {
            id: picking
            scratchCardManager: card
            selectableScratches: fanCards.children
            fan: fanParent
            scratchCardsStates: UIUpdaterByState { states: [fanParent, cardFace] }
            selectHandAnimator: handMotion
        }
        Icon { id: hand; objectName: "PickHand"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 160 }
            size: 96; source: "guide/hand"; opacity: 0 }
        ClipAnimator {
            id: handMotion
            Clip { name: "idle"; trigger: "idle"; seconds: 0.1; Track { target: hand; name: "opacity"; values: [0, 0] } }
            Clip { name: "select"; trigger: "select"; seconds: 1; next: "select"; Track { target: hand; name: "opacity"; values: [0.9, 1, 0.9] }
                Track { target: hand; name: "scale"; values: [1, 0.85, 1] } }
            Clip { name: "fadeOut"; trigger: "fadeOut"; seconds: 0.3; Track { target: hand; name: "opacity"; values: [1, 0] } }
        }
        ClipAnimator {
            id: cardMotion
            Clip { name: "ready"; trigger: "ready"; seconds: 0.3; Track { target: hint; name: "opacity"; values: [hint.opacity, 0] } }
            Clip { name: "scratchHelper"; trigger: "scratchHelper"; seconds: 1.2; next: "scratchHelper"; Track { target: hint; name: "opacity"; values: [0.8, 1, 0.8] } }
            Clip { name: "autoScratch"; trigger: "autoScratch"; seconds: 0.4; Track { target: spots; name: "opacity"; values: [1, 0] } }
        }
        SceneNode {
            id: lose
            objectName: "LoseFilter"
            anchors.fill: parent
            visible: false

            Rectangle { anchors.fill: parent; color: Theme.dim }
            TitleText { anchors.centerIn: parent; width: parent.width; key: "SCRATCH_AND_WIN.LOSE"; align: Text.AlignHCenter; raised: true }
        }
    }

    }
    // Beside the stage, which hides while the rules load and while the game is closed.
    Spinner { id: loading; anchors.centerIn: parent }
    UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "MINI_GAMES.NO_ANSWER" }
    EmptyNote { id: closed; anchors.centerIn: parent; visible: false; key: "MINI_GAMES.CLOSED"; icon: "icons/lock" }

    ClipAnimator {
        id: panels
        Clip { name: "BUY_CARD"; trigger: "BUY_CARD"; seconds: 0.25; Track { target: offers; name: "opacity"; values: [0, 1] } }
        Clip { name: "SCRATCH_CARD"; trigger: "SCRATCH_CARD"; seconds: 0.25; Track { target: dealing; name: "opacity"; values: [0, 1] } }
    }

    TitleBar { id: bar }
    SceneNode {
        id: header
        anchors.fill: bar

        IconButton { id: back; objectName: "Back"; x: Theme.gap; y: 7; icon: "icons/back"; key: "BACK"; tone: "brass" }
        TitleText {
            anchors { left: back.right; right: tools.left; margins: Theme.gap; verticalCenter: back.verticalCenter }
            key: "LOBBY.SCRATCH"
            align: Text.AlignLeft
        }
        Row {
            id: tools
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: back.verticalCenter }
            spacing: Theme.gapSmall

            IconButton { id: leaders; objectName: "Leaderboard"; icon: "icons/leaderboard"; key: "MINI_GAMES.LEADERBOARD"; tone: "plum" }
            Item {
                width: chips.width
                height: chips.height

                AmountPill { id: chips; objectName: "Chips"; width: 230 }
                HeadingText { id: chipDelta; objectName: "ChipDelta"; anchors { horizontalCenter: chips.horizontalCenter; top: chips.bottom }
                    opacity: 0; raised: true }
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
