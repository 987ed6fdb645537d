import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// A match on the bet board.
FootballBetItem {
    id: root

    // Narrow screens take narrower bets, so that the clubs keep their names legible.
    readonly property real optionWidth: Math.min(112, (width * 0.46 - 2 * Theme.gapSmall) / 3)

    backgrounds: [
        FootballItemBackground { state: "IN_BET"; background: "football/pitch" },
        FootballItemBackground { state: "PLAYING"; background: "effects/glow" },
        FootballItemBackground { state: "FINISHED"; background: "" }
    ]
    background: ground
    infoHeaderStates: UIUpdaterByState { states: [null, betsInfo, matchesInfo] }
    iconStates: UIUpdaterByState { states: [openMark, liveMark, endMark] }
    buttonSideStates: UIUpdaterByState { states: [bets, settled] }
    infoBetsText: betsInfo
    infoMatchesText: matchesInfo
    homeNameText: homeName
    awayNameText: awayName
    inBetDateText: kickOff
    finishedScoreText: score
    rewardValueText: prize
    betItemOptions: [home, draw, away]
    homeGifImage: homeKit
    awayGifImage: awayKit
    collectBtn: collect
    infoHeaderGO: header
    collectMessage: message

    Item {
        id: header
        width: parent.width
        height: 34
        visible: false

        Icon { id: headerIcon; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 26; source: "icons/fire"; color: Theme.amber }
        CaptionText { id: betsInfo; anchors { left: headerIcon.right; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            color: Theme.textGold; visible: false }
        CaptionText { id: matchesInfo; anchors { left: headerIcon.right; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            color: Theme.textGold; visible: false }
    }
    RowPanel {
        id: card
        anchors { fill: parent; topMargin: header.visible ? header.height : 0 }

        Picture { id: ground; anchors.fill: parent; opacity: 0.25; visible: hasSprite }
        Item {
            id: clubs
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: side.left; margins: Theme.gapSmall }

            Column {
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: parent.width * 0.38
                spacing: 2

                GifImagePrefab { id: homeKit; anchors.horizontalCenter: parent.horizontalCenter; width: 56; height: 56 }
                BodyText { id: homeName; objectName: "HomeName"; width: parent.width; align: Text.AlignHCenter; wrap: true; maxLines: 2; fontSize: 19; bold: true }
            }
            Column {
                anchors.centerIn: parent
                width: parent.width * 0.24
                spacing: 2

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 32
                    height: 32

                    Icon { id: openMark; anchors.centerIn: parent; size: 30; source: "icons/clock"; color: Theme.turquoise; visible: false }
                    Icon { id: liveMark; anchors.centerIn: parent; size: 30; source: "icons/play"; color: Theme.coral; visible: false }
                    Icon { id: endMark; anchors.centerIn: parent; size: 30; source: "icons/flag"; color: Theme.silver; visible: false }
                }
                HeadingText { id: kickOff; objectName: "KickOff"; width: parent.width; align: Text.AlignHCenter; color: Theme.textGold; visible: bets.visible }
                HeadingText { id: score; objectName: "Score"; width: parent.width; align: Text.AlignHCenter; fontSize: Theme.titleSize; visible: settled.visible }
            }
            Column {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: parent.width * 0.38
                spacing: 2

                GifImagePrefab { id: awayKit; anchors.horizontalCenter: parent.horizontalCenter; width: 56; height: 56 }
                BodyText { id: awayName; objectName: "AwayName"; width: parent.width; align: Text.AlignHCenter; wrap: true; maxLines: 2; fontSize: 19; bold: true }
            }
        }
        Item {
            id: side
            anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            width: 3 * root.optionWidth + 2 * Theme.gapSmall
            height: 96

            Row {
                id: bets
                spacing: Theme.gapSmall

                BetItemForOptionPrefab { id: home; objectName: "BetHome"; width: root.optionWidth }
                BetItemForOptionPrefab { id: draw; objectName: "BetDraw"; width: root.optionWidth }
                BetItemForOptionPrefab { id: away; objectName: "BetAway"; width: root.optionWidth }
            }
            Column {
                id: settled
                anchors.centerIn: parent
                width: parent.width
                visible: false
                spacing: Theme.gapTiny

                CaptionText { id: message; width: parent.width; align: Text.AlignHCenter; color: Theme.textMuted; visible: false }
                HeadingText { id: prize; objectName: "Prize"; width: parent.width; align: Text.AlignHCenter; color: Theme.textGold; visible: false }
                TextButton { id: collect; objectName: "Collect"; anchors.horizontalCenter: parent.horizontalCenter; width: 200; key: "CLAIM.COLLECT"; tone: "green"; visible: false }
            }
        }
    }
}
