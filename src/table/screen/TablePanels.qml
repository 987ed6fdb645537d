import QtQuick
import Tessel.Net
import Tessel.Rewards
import Tessel.Scene
import Tessel.Social
import Tessel.Table
import Tessel.Ui

// A widget plugs in with a line here, inside a GameFeatureArgs or HudArgsByState if it is not always shown.
TablePanels {
    id: panels

    // Room for one button.
    component Feature: GameFeatureArgs { width: Theme.touchSize; height: Theme.touchSize }
    // Room for one of the top buttons, which are smaller where their row is short of room.
    component TopFeature: GameFeatureArgs {
        // The connection's sign, which is narrower than a button.
        property bool isSign: false

        width: topButtons.buttonSize
        height: topButtons.buttonSize
    }

    anchors.fill: parent
    roundText: round
    topPanelCanvasGroup: topPanel
    tableRewardsParent: rewards
    sideMenuBtn: sideMenu
    leaveBtn: leave
    missionsBtn: missions
    scoreBtn: scores
    chatBtn: chat
    storeBtn: store
    newGameBtn: newGame
    playOnlineBtn: playOnline
    publicChatController: tableChat
    challengeSendController: challenges

    ChallengeSendController { id: challenges }

    SceneNode {
        id: topPanel

        objectName: "TopPanel"
        anchors { fill: parent; margins: Theme.gapSmall }

        IconButton { id: sideMenu; objectName: "SideMenu"; key: "GAMETABLE.MENU"; icon: "icons/menu"; tone: "walnut" }

        SideMenuBtn { button: sideMenu }

        // The far seat's counts at a card table stand left of its photo (42 from the middle), past its gift (22), and
        // grow with their digits: the widest is a count of tricks at its highest. Measured, never shown.
        SeatCounter {
            id: widestFarCount

            readonly property real reach: 42 + 22 + width

            visible: false
            label.text: "13 / 13"
        }

        // From the menu's button up to the far seat's counters.
        Item {
            id: stakes
            x: 62
            width: Math.min(panels.width / 2 - 130 - x - Theme.gapSmall, 360)
            height: 60

            GameFeatureArgs {
                gameTypes: ["SOLO", "BIDDING", "PAIRED", "DISCARD", "GAME358", "SPADES", "OKEY_CLASSIC",
                            "PISTI_SOLO_CLASSIC", "PISTI_SOLO_BLUFF", "PISTI_PAIRED_CLASSIC", "PISTI_PAIRED_BLUFF"]
                // A gap short of the far seat's counts at their widest.
                GameHudInfoPrefab {
                    width: Math.min(stakes.width, panels.width / 2 - widestFarCount.reach - Theme.gapSmall - topPanel.anchors.margins - stakes.x)
                }
            }
            GameFeatureArgs {
                gameTypes: ["OKEY_101"]
                gameStatus: ["ONLINE"]
                Okey101Stakes { width: stakes.width }
            }
        }

        // One row from the corner to the far seat, whose name reaches 170 right of the middle, so that nothing of it
        // hangs over the rim. Where the row does not fit there at full size, as at 4:3 and 3:2, its buttons are
        // smaller, still a fingertip wide, keep to the top edge, above the rim, and spread over the whole room, so
        // that each takes as wide a touch as the room leaves it. Laid out from the right, so that the leave button
        // keeps the corner.
        Row {
            id: topButtons

            // From the panel's edge to a hair short of the far seat's name.
            readonly property real room: panels.width / 2 - 170 - Theme.gapSmall - 2
            readonly property real compactSize: 40
            readonly property real signSize: 40
            readonly property real compactSignSize: 32
            readonly property real gap: 2
            // The cells that show: buttons, and the connection's sign.
            readonly property var shown: {
                let buttons = 0, signs = 0;
                for (let i = 0; i < children.length; ++i) {
                    const cell = children[i];
                    if (cell.visible) cell.isSign ? ++signs : ++buttons;
                }
                return { buttons: buttons, signs: signs };
            }
            readonly property bool compact:
                shown.buttons * Theme.touchSize + shown.signs * signSize + (shown.buttons + shown.signs - 1) * gap > room
            // The room that the smaller cells leave, shared out between them in whole units, which keep their edges
            // sharp.
            readonly property real spread: Math.max(gap, Math.floor((room - shown.buttons * compactSize - shown.signs * compactSignSize)
                                                                    / Math.max(1, shown.buttons + shown.signs - 1)))
            readonly property real buttonSize: compact ? compactSize : Theme.touchSize
            // A smaller button still takes a fingertip's touch: as tall as a full one, from the screen's edge down,
            // and sideways to the middle of the gap to each neighbour, whose touch it takes none of.
            readonly property real touchWidth: compact ? compactSize + spacing : 0
            readonly property real touchHeight: compact ? Theme.touchSize : 0

            objectName: "TopButtons"
            anchors.right: parent.right
            layoutDirection: Qt.RightToLeft
            spacing: compact ? spread : gap

            IconButton { id: leave; objectName: "Leave"; size: topButtons.buttonSize; touchWidth: topButtons.touchWidth; touchHeight: topButtons.touchHeight; key: "GAMETABLE.LEAVE"; icon: "icons/exit"; tone: "coral" }
            TopFeature {
                gameStatus: ["OFFLINE"]
                IconButton { id: playOnline; size: topButtons.buttonSize; touchWidth: topButtons.touchWidth; touchHeight: topButtons.touchHeight; objectName: "PlayOnline"; key: "GAMETABLE.PLAY_ONLINE"; icon: "icons/globe"; tone: "green" }
            }
            TopFeature {
                gameStatus: ["OFFLINE"]
                IconButton { id: newGame; size: topButtons.buttonSize; touchWidth: topButtons.touchWidth; touchHeight: topButtons.touchHeight; objectName: "NewGame"; key: "GAMETABLE.NEW_GAME"; icon: "icons/refresh"; tone: "walnut" }
            }
            TopFeature {
                gameStatus: ["ONLINE"]
                IconButton { id: store; size: topButtons.buttonSize; touchWidth: topButtons.touchWidth; touchHeight: topButtons.touchHeight; objectName: "Store"; key: "GAMETABLE.STORE"; icon: "icons/store"; tone: "brass" }
            }
            TopFeature {
                gameStatus: ["ONLINE"]
                IconButton { id: missions; size: topButtons.buttonSize; touchWidth: topButtons.touchWidth; touchHeight: topButtons.touchHeight; objectName: "Missions"; key: "GAMETABLE.MISSIONS"; icon: "icons/mission"; tone: "walnut" }
            }
            TopFeature {
                gameStatus: ["ONLINE", "OFFLINE"]
                IconButton { id: scores; size: topButtons.buttonSize; touchWidth: topButtons.touchWidth; touchHeight: topButtons.touchHeight; objectName: "Scores"; key: "GAMETABLE.SCORES"; icon: "icons/list"; tone: "walnut" }
            }
            TopFeature {
                gameStatus: ["ONLINE"]
                isSign: true
                width: topButtons.compact ? topButtons.compactSignSize : topButtons.signSize
                SmartfoxInternetControllerPrefab { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: parent.width }
            }
            TopFeature {
                gameStatus: ["ONLINE"]
                ChallengeBell { size: topButtons.buttonSize; touchWidth: topButtons.touchWidth; touchHeight: topButtons.touchHeight; popover: challengeList }
            }
            TopFeature {
                gameStatus: ["ONLINE"]
                TableVoiceControllerPrefab { size: topButtons.buttonSize; touchWidth: topButtons.touchWidth; touchHeight: topButtons.touchHeight }
            }
        }
    }

    Item {
        id: rewards
        anchors.fill: parent

        Feature {
            gameStatus: ["ONLINE"]
            anchorPoint: Qt.point(1, 0)
            positionArgs: ({ BATAK: Qt.point(-48, 128), PISTI: Qt.point(-48, 128), OKEY: Qt.point(-40, 310) })

            IconButton {
                id: timedBonus
                objectName: "TimedBonus"
                key: "GAMETABLE.TIMED_BONUS"
                icon: "icons/hourglass"
                tone: bonusInfo.isReady ? "green" : "walnut"

                AddictionCounterTableInfo { id: bonusInfo; button: timedBonus; timeText: bonusTime }
                Plate {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -10 }
                    width: bonusTime.implicitWidth + 12
                    height: 24
                    radius: 12
                    color: Theme.dim
                    CaptionText { id: bonusTime; objectName: "TimedBonusTime"; anchors.centerIn: parent; fontSize: 18; color: Theme.textGold }
                }
                RewardClaimBadgePrefab { x: parent.width - 14; y: -6 }
            }
        }
    }

    Feature {
        gameStatus: ["ONLINE"]
        anchorPoint: Qt.point(1, 0)
        // The Okey rack's sort buttons have the corner.
        positionArgs: ({ BATAK: Qt.point(-48, 48), PISTI: Qt.point(-48, 48), OKEY: Qt.point(-40, 230) })

        IconButton { id: chat; objectName: "Chat"; key: "GAMETABLE.CHAT"; icon: "icons/chat"; tone: "turquoise" }
        SpectatorBadge { spectatorBadge: watchers }
        UIBadgePrefab { id: watchers; objectName: "Spectators"; x: -8; y: -6 }
        // What spectators say, and where their gifts start. The words open beside the button: above it lie the timed
        // bonus and its clock.
        PublicChatItemPrefab { id: spectatorSpeech; objectName: "SpectatorSpeech"; x: -4; y: chat.size / 2; sideways: true }
        GamePlacement { id: spectatorGifts; anchoredPosition: Qt.point(0, 0) }
    }

    PublicChatController {
        id: tableChat

        spectatorChatItem: spectatorSpeech
        lockedForCheatGameTypes: ["PAIRED", "BIDDING", "GAME358"]
    }
    Feature {
        gameStatus: ["ONLINE"]
        anchors.fill: parent

        GiftController { anchors.fill: parent; giftTemplate: GiftItemControllerPrefab {} giftParent: gifts; spectatorGiftPivot: spectatorGifts }
        Item { id: gifts; anchors.fill: parent }
    }

    GameFinishAndRewardControllerPrefab { rewardsStartRect: stakes }

    HudArgsByState {
        anchors.fill: parent
        supportedStates: ["START"]

        // In the middle of the felt, except at Pisti, whose deck lies there left of the middle before the deal and
        // which the wait for the game keeps off. At a card table the wait, which holds the start button there, stands
        // as low as the middle itself: a little higher, its words would reach at 3:2 up to the box of invitations under
        // the bell.
        Feature {
            anchorPoint: Qt.point(0.5, 0.5)
            positionArgs: ({ BATAK: Qt.point(0, -30), PISTI: Qt.point(90, -30), OKEY: Qt.point(0, 0) })

            GameStartPrefab {}
        }
    }

    Panel {
        objectName: "RoundBanner"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 112 }
        width: round.width + 3 * Theme.gapLarge
        height: 50
        visible: round.text !== ""
        radius: height / 2
        variant: "walnut"

        NumberAnimation on scale { running: round.text !== ""; from: 0.4; to: 1; duration: 2 * Theme.quickMs; easing.type: Easing.OutBack }

        TitleText { id: round; anchors.centerIn: parent; color: Theme.textGold }
    }

    ChallengeReceivePopoverPrefab { id: challengeList }
}
