import QtQuick
import Tessel.Lobby
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

GameHudInfo {
    id: info

    component Line: GameFeatureArgs { width: 300; height: 26 }
    component Words: CaptionText { width: parent.width; height: 26; shrink: true; color: Theme.text }

    // On a narrow screen the poster, the turn button and the knockout's signs give their room to the words; on the
    // narrowest, beside a far count of tricks at its widest, the poster gives up its place.
    readonly property bool isNarrow: width < 340
    readonly property bool isNarrowest: width < 260

    objectName: "TableInfo"
    height: 60
    roomReward: prize
    potReward: pot
    jackpotBlur: pot.cover
    targetGameScore: target
    targetPotScore: potTarget
    targetPotImage: pot.sign
    gameTypeLocTexts: [localName, name]
    gameTypeIcons: [poster]
    scoresGO: scores
    bottomSide: secondLine
    rotatorFirstLine: firstLine
    rotatorSecondLine: secondLine
    // The first line has turned to the pot by the time that its tip shows.
    jackpotRotatorItem: RotatorItem { item: potLine; showTimeMs: 5000 }
    teamEventItem: cups
    tooltip: TooltipControlUnit { tooltip: tip; otherTooltips: [cups.note] }
    tipButtons: [prizeTap, potTap, cups.button]

    Panel { anchors.fill: parent; radius: 14; variant: info.roomType === "KNOCKOUT" ? "plum" : "glass"; shadowed: false }
    Picture { id: poster; x: info.isNarrow ? 2 : 4; y: (info.height - height) / 2; width: info.isNarrow ? 48 : 56; height: info.isNarrow ? 42 : 48; visible: !info.isNarrowest }

    InfoRotatorPrefab {
        id: firstLine
        objectName: "FirstLine"
        x: poster.visible ? poster.x + poster.width + 4 : 10
        y: secondLine.visible ? 4 : 17
        width: skip.x - x
        height: 26
        items: [
            RotatorItem { item: prizeLine; showTimeMs: 4500 },
            RotatorItem { item: localLine; showTimeMs: 4500 },
            RotatorItem { item: knockoutLine; showTimeMs: 6000 }
        ]

        // Each figure says what it is: the table's prize, then the pot and what it takes.
        Line {
            id: prizeLine
            objectName: "PrizeLine"
            width: firstLine.width
            gameStatus: ["ONLINE"]
            roomType: ["PUBLIC", "PRIVATE", "TEAM"]

            Words { id: prizeName; objectName: "PrizeName"; width: Math.min(implicitWidth, parent.width / 2); key: "GAME_RESULT.REWARD"; color: Theme.textMuted }
            StakeLabel { id: prize; objectName: "Prize"; x: prizeName.width + 6 }
        }
        Line { id: localLine; width: firstLine.width; gameStatus: ["OFFLINE", "TUTORIAL"]; Words { id: localName; color: Theme.textGold; bold: true } }
        Line {
            id: potLine
            objectName: "PotLine"
            gameStatus: ["ONLINE"]
            roomType: ["PUBLIC", "PRIVATE", "TEAM"]

            Words { id: potName; objectName: "PotName"; width: Math.min(implicitWidth, firstLine.width / 3); key: "GAME_RESULT.JACKPOT"; color: Theme.textMuted }
            // Where the pot's word, its amount and its tricks would not all fit, the chest leaves first.
            StakeLabel {
                id: pot
                objectName: "Pot"
                x: potName.width + 6
                hasSign: potName.implicitWidth + label.implicitWidth + potTarget.implicitWidth + 31 + 12 <= firstLine.width
            }
            Words { id: potTarget; x: pot.x + pot.width + 6; width: firstLine.width - x; color: Theme.textMuted }
        }
        Line {
            id: knockoutLine
            width: firstLine.width
            gameStatus: ["ONLINE"]
            roomType: ["KNOCKOUT"]

            Row {
                spacing: Theme.gapTiny + 2
                // A narrow screen or a long language squeezes the whole line rather than cutting its end off.
                transformOrigin: Item.Left
                scale: Math.min(1, knockoutLine.width / Math.max(1, implicitWidth))

                RewardItem {
                    id: knockoutPrize
                    objectName: "KnockoutPrize"
                    width: knockoutAmount.x + knockoutAmount.implicitWidth
                    height: 26
                    rewardText: knockoutAmount

                    Icon { y: 2; size: 22; source: "items/chip"; visible: !info.isNarrow }
                    Words { id: knockoutAmount; x: info.isNarrow ? 0 : 26; width: implicitWidth; shrink: false; color: Theme.textGold; bold: true }
                }
                Icon { y: 3; size: 20; source: "items/life"; visible: !info.isNarrow }
                Words { id: knockoutLives; objectName: "KnockoutLives"; width: implicitWidth; shrink: false; key: "KNOCKOUT.HUD.LIVES" }
                Words { id: knockoutStage; objectName: "KnockoutStage"; width: implicitWidth; shrink: false; key: "KNOCKOUT.HUD.STAGE"; color: Theme.textMuted }
            }
        }
    }
    InfoRotatorPrefab {
        id: secondLine
        objectName: "SecondLine"
        x: firstLine.x
        y: 30
        width: firstLine.width
        height: 26
        items: [
            RotatorItem { item: target; showTimeMs: 9000 },
            RotatorItem { item: nameLine; showTimeMs: 4000 },
            RotatorItem { item: knockoutTargetLine; showTimeMs: 5000 }
        ]

        Words { id: target; objectName: "Target" }
        Line { id: knockoutTargetLine; width: firstLine.width; gameStatus: ["ONLINE"]; roomType: ["KNOCKOUT"]; Words { id: knockoutTarget; objectName: "KnockoutTarget"; color: Theme.textGold } }
        Line { id: nameLine; width: firstLine.width; gameStatus: ["ONLINE"]; Words { id: name } }
    }

    // The tournament's figures, filled whenever its table is shown.
    Line {
        gameStatus: ["ONLINE"]
        roomType: ["KNOCKOUT"]

        KnockoutGameTableHUD { knockoutReward: knockoutPrize; lives: knockoutLives; gameTarget: knockoutTarget; stageCount: knockoutStage }
    }
    GameFeatureArgs {
        anchors.fill: parent
        gameStatus: ["ONLINE"]

        Button { id: prizeTap; objectName: "PrizeTip"; width: skip.x / 2; height: parent.height; clickSound: false; Accessible.name: prize.label.text }
        Button { id: potTap; objectName: "PotTip"; x: width; width: skip.x / 2; height: parent.height; clickSound: false; Accessible.name: potTarget.text }
    }
    // Turns both lines on at once, for a player who would rather not wait for them.
    IconButton {
        id: skip

        objectName: "NextInfo"
        x: info.width - width
        width: info.isNarrow ? 36 : 44
        height: info.height
        flat: true
        size: 44
        iconSize: 26
        icon: "icons/right"
        key: "GAMETABLE.NEXT_INFO"
        onClicked: {
            firstLine.OnChangeBtnClicked()
            secondLine.OnChangeBtnClicked()
        }
    }

    Column {
        id: hanging

        y: info.height + Theme.gapTiny
        spacing: Theme.gapTiny

        ScoreStrip { id: scores; width: info.width; visible: false }
        TeamCups { id: cups }
    }
    // It hangs below the scores and cups, which stay readable while it explains the stakes above them, or opens
    // beside the panel, by its end: the panel places it where it leaves the seats, the choice being asked, the words
    // and the wells in sight.
    belowTooltipY: hanging.y + hanging.height
    mayTipStandBeside: true
    rewardTooltipPos: potTooltipPos
    potTooltipPos: Qt.point(info.width + 4, info.height / 2)
    widestTipWording: 300
    UITooltipPrefab { id: tip; objectName: "InfoTip"; below: info.isTipBelow; beside: !info.isTipBelow; shift: info.isTipBelow ? info.tipShift : 0; maxWidth: info.tipWording }
}
