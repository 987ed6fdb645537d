import QtQuick
import Tessel.Lobby
import Tessel.Scene
import Tessel.Ui

GameResultMenu {
    id: menu

    readonly property real rowHeight: isPaired ? 136 : gameType === "OKEY_101" ? 96 : gameType === "OKEY_CLASSIC" ? 60 : isTutorial ? 64 : 72

    // A notice at the top of the screen, of one line or two, and its gap.
    readonly property real noticeRoom: Theme.gap + Theme.touchSize + 2 * Theme.gapSmall
    readonly property real usualOffset: {
        const spare = (height - panel.height) / 2;
        const lowered = noticeRoom - ribbon.y - spare;
        return lowered > 14 && lowered <= spare - Theme.gapSmall ? lowered : 14;
    }

    component Line: GameResultListItemPrefab { width: parent.width }
    component GameOver: ActivatorArgs { width: childrenRect.width; height: 60; willBeShownRoundOver: false }

    isPopup: true
    coverPanel: panel
    backButtons: [close]
    resultItems: [r1, r2, r3, r4]
    titleUpdater: UIUpdaterByState { states: [won, lost] }
    roundTimerText: countdown
    gameResultOkeyWinnerItem: okeyWinner
    eventCupParent: header.cupTitle
    eventCupIcon: header.cupIcon
    leaveTableBtn: leave
    playOnlineBtn: playOnline
    newOfflineGameBtn: newGame
    tutorialContinueBtn: proceed

    Dimmer {}
    // Behind the panel, so that the confetti bursts around the ribbon and never falls over the columns.
    ParticleEmitter {
        objectName: "Confetti"
        x: panel.x + (panel.width - width) / 2
        y: panel.y + ribbon.y
        width: 440
        height: 88
        visible: won.visible
        playOnActivate: true
        sprites: ["effects/confetti", "effects/sparkle"]
        colors: [Theme.brassLight, Theme.turquoise, Theme.coral, Theme.ivory]
        burst: 40
        lifeSeconds: 1.6
    }
    Panel {
        id: panel
        objectName: "ResultPanel"
        // A lesson's guide speaks over the top of the result, so there the result sits lower, its lines a little
        // closer and its ribbon lower on it: below his words, above the lines, and his hand under the continue button.
        // Elsewhere a notice may come during the result, such as a mission's: on a short screen the result sits as
        // low as leaves the notice its room above the ribbon, where that keeps a gap to the screen's foot.
        anchors { centerIn: parent; verticalCenterOffset: menu.isTutorial ? Math.min(29, (menu.height - height) / 2 - 6) : menu.usualOffset }
        width: header.width > 400 || menu.gameType.startsWith("OKEY") ? 896 : 720
        height: rows.y + rows.height + 88
        radius: 22
        touchable: true

        NumberAnimation on scale { running: menu.visible; from: 0.9; to: 1; duration: 200; easing.type: Easing.OutBack }

        Item {
            id: ribbon

            objectName: "Ribbon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: menu.isTutorial ? -8 : -34
            width: 440
            height: 88

            RibbonTitle { id: won; objectName: "Won"; visible: false; key: "GAME_RESULT.WON" }
            Panel {
                anchors { fill: parent; margins: 40; topMargin: 6; bottomMargin: 18 }
                visible: !won.visible
                variant: "walnut"

                TitleText { id: lost; objectName: "Lost"; anchors { fill: parent; margins: 8 } visible: false; key: "GAME_RESULT.LOST" }
                TitleText { anchors.fill: lost; visible: !lost.visible; key: round.visible ? "ROUND_RESULT.TITLE" : "GAME_RESULT.TITLE" }
            }
        }
        ActivatorArgs {
            x: panel.width - 44
            y: -14
            supportedGameStatuses: ["ONLINE", "OFFLINE"]

            IconButton { id: close; objectName: "Close"; icon: "icons/close"; key: "CLOSE"; tone: "coral" }
        }

        ResultColumns { id: header; x: panel.width - width - Theme.gapLarge; y: 50; height: 28; isHeader: true; showsCups: cupTitle.visible }
        Column {
            id: rows
            x: Theme.gap
            y: 80
            width: panel.width - 2 * x
            spacing: 6

            Line { id: r1; height: menu.rowHeight; hasHand: menu.gameType === "OKEY_101"; showsCups: header.showsCups }
            Line { id: r2; height: r1.height; hasHand: r1.hasHand; showsCups: r1.showsCups }
            Line { id: r3; height: r1.height; hasHand: r1.hasHand; showsCups: r1.showsCups }
            Line { id: r4; height: r1.height; hasHand: r1.hasHand; showsCups: r1.showsCups }

            GameResultOkeyWinnerItem {
                id: okeyWinner
                objectName: "WinningRack"
                width: parent.width
                height: 136
                profile: winner
                rack: winningTiles

                ResultProfile {
                    id: winner
                    width: 140
                    photo: winnerPhoto
                    name: winnerName

                    PhotoPrefab { id: winnerPhoto; x: 28; y: 10; size: 84; opensProfile: false }
                    BodyText { id: winnerName; y: 98; width: parent.width; align: Text.AlignHCenter; bold: true }
                }
                Picture { x: 150; width: 712; height: 136; source: "room/rack"; preserveAspect: false }
                ResultTiles { id: winningTiles; x: 170; y: 4; pitch: Qt.size(42, 62); tileTemplate: Picture { width: 41; height: 56 } }
            }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
            spacing: Theme.gap

            ActivatorArgs {
                id: round
                width: countdown.width
                height: 60
                willBeShownGameResult: false
                supportedGameStatuses: ["ONLINE", "OFFLINE"]

                HeadingText { id: countdown; objectName: "Countdown"; height: 60 }
            }
            GameOver {
                supportedGameStatuses: ["ONLINE"]
                TextButton { id: leave; objectName: "Leave"; width: 260; icon: "icons/exit"; key: "GAMETABLE.LEAVE"; tone: "coral" }
            }
            GameOver {
                supportedGameStatuses: ["OFFLINE"]
                TextButton { id: newGame; objectName: "NewGame"; width: 260; icon: "icons/refresh"; key: "GAMETABLE.NEW_GAME" }
            }
            GameOver {
                supportedGameStatuses: ["OFFLINE"]
                TextButton { id: playOnline; objectName: "PlayOnline"; width: 260; icon: "icons/globe"; key: "GAMETABLE.PLAY_ONLINE"; tone: "green" }
            }
            GameOver {
                supportedGameStatuses: ["TUTORIAL"]
                willBeShownRoundOver: true
                TextButton { id: proceed; objectName: "Continue"; width: 260; key: "GAME_RESULT.CONTINUE"; tone: "green" }
            }
        }
    }
}
