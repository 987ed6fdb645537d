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

        // From the menu's button up to the far seat's counters.
        Item {
            id: stakes
            x: 62
            width: Math.min(panels.width / 2 - 130 - x - Theme.gapSmall, 360)
            height: 60

            GameFeatureArgs {
                gameTypes: ["SOLO", "BIDDING", "PAIRED", "DISCARD", "GAME358", "SPADES", "OKEY_CLASSIC",
                            "PISTI_SOLO_CLASSIC", "PISTI_SOLO_BLUFF", "PISTI_PAIRED_CLASSIC", "PISTI_PAIRED_BLUFF"]
                // The left seat's middle stands as far in as the seats' rim and 70 above the middle, and its photo
                // and badges reach 72 beyond it and 58 above; the panel's own margin from the edge makes the gap.
                GameHudInfoPrefab {
                    width: stakes.width
                    leftSeatReach: Math.max(70, panels.width / 2 - 600) + 72 - stakes.x
                    leftSeatTop: panels.height / 2 - 70 - 58 - Theme.gapSmall
                }
            }
            GameFeatureArgs {
                gameTypes: ["OKEY_101"]
                gameStatus: ["ONLINE"]
                Okey101Stakes { width: stakes.width }
            }
        }

        // On a narrow screen the buttons wrap, to stay clear of the far seat: the bell and the microphone go under the
        // first ones of the corner, where the rim bends away, and so leave the felt and the Okey piles free. Laid out
        // from the right, so that the leave button keeps the corner and the narrow connection sign the first row.
        Grid {
            objectName: "TopButtons"
            anchors.right: parent.right
            columns: panels.width < 1080 ? 5 : 8
            layoutDirection: Qt.RightToLeft
            verticalItemAlignment: Grid.AlignVCenter
            horizontalItemAlignment: Grid.AlignHCenter
            // Closer on a narrow screen, which leaves a notice room to rest beside the table's information.
            columnSpacing: columns < 8 ? 1 : 2
            rowSpacing: 2

            IconButton { id: leave; objectName: "Leave"; key: "GAMETABLE.LEAVE"; icon: "icons/exit"; tone: "coral" }
            Feature {
                gameStatus: ["OFFLINE"]
                IconButton { id: playOnline; objectName: "PlayOnline"; key: "GAMETABLE.PLAY_ONLINE"; icon: "icons/globe"; tone: "green" }
            }
            Feature {
                gameStatus: ["OFFLINE"]
                IconButton { id: newGame; objectName: "NewGame"; key: "GAMETABLE.NEW_GAME"; icon: "icons/refresh"; tone: "walnut" }
            }
            Feature {
                gameStatus: ["ONLINE"]
                IconButton { id: store; objectName: "Store"; key: "GAMETABLE.STORE"; icon: "icons/store"; tone: "brass" }
            }
            Feature {
                gameStatus: ["ONLINE"]
                IconButton { id: missions; objectName: "Missions"; key: "GAMETABLE.MISSIONS"; icon: "icons/mission"; tone: "walnut" }
            }
            Feature {
                gameStatus: ["ONLINE", "OFFLINE"]
                IconButton { id: scores; objectName: "Scores"; key: "GAMETABLE.SCORES"; icon: "icons/list"; tone: "walnut" }
            }
            Feature {
                gameStatus: ["ONLINE"]
                width: 40
                SmartfoxInternetControllerPrefab { anchors.verticalCenter: parent.verticalCenter }
            }
            Feature {
                gameStatus: ["ONLINE"]
                ChallengeBell { popover: challengeList }
            }
            Feature {
                gameStatus: ["ONLINE"]
                TableVoiceControllerPrefab {}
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

        // Pisti's deck lies on the felt left of the middle before the deal, and the wait for the game keeps off it.
        Feature {
            anchorPoint: Qt.point(0.5, 0.5)
            positionArgs: ({ PISTI: Qt.point(90, 0) })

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
