import QtQuick
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

ScoreBoardTab {
    id: page

    readonly property real columnWidth: faces.width / faces.columnCount

    component Face: ScoreBoardProfileItem {
        id: face

        height: 92
        updateOnUserChange: true
        nameText: name
        photo: picture
        blurGO: cover

        PhotoPrefab { id: picture; anchors.horizontalCenter: parent.horizontalCenter; size: 64; ringColor: face.seatColor; opensProfile: false }
        AvatarFrame { id: cover; anchors.fill: picture; ringColor: face.seatColor }
        CaptionText { id: name; x: 4; y: 66; width: parent.width - 8; align: Text.AlignHCenter; color: Theme.text }
    }
    component Line: Rectangle { width: 1; color: Theme.hairline }
    component Tint: Plate { height: 48; radius: Theme.radiusSmall; bottomColor: Qt.darker(color, 1.7); opacity: 0.8 }

    totalScores: totals
    roundList: rounds
    scoreIconsTitle: signs
    scoreStates: UIUpdaterByState { states: [byScore, byRounds] }
    minScore: least
    maxScore: most
    roundCount: byRounds

    ScoreboardProfileSetter {
        id: faces

        x: 110
        width: parent.width - x
        height: totals.y + totals.height
        lines: [l1, l2, l3]
        scoreProfileItems: [f1, f2, f3, f4]
        totalScoresImages: [t1, t2, t3, t4]

        Row {
            Face { id: f1; width: faces.width / faces.seatCount }
            Face { id: f2; width: f1.width }
            Face { id: f3; width: f1.width }
            Face { id: f4; width: f1.width }
        }
        Line { id: l1; x: page.columnWidth; height: totals.y - 6 }
        Line { id: l2; x: 2 * l1.x; height: l1.height }
        Line { id: l3; x: 3 * l1.x; height: l1.height }
        Row {
            x: 3
            y: totals.y
            spacing: 6

            Tint { id: t1; width: page.columnWidth - 6 }
            Tint { id: t2; width: t1.width }
            Tint { id: t3; width: t1.width }
            Tint { id: t4; width: t1.width }
        }
    }

    ScoreBoardIconTitle {
        id: signs

        x: faces.x
        y: faces.y + 94
        height: 26
        secondColumnImage: "icons/bolt"
        uiConfigsByGameType: ({ SPADES: "icons/warning", PISTI_SOLO_CLASSIC: "icons/bolt", PISTI_SOLO_BLUFF: "icons/bolt",
                                PISTI_PAIRED_CLASSIC: "icons/bolt", PISTI_PAIRED_BLUFF: "icons/bolt" })

        // The games with two figures all have two sides.
        Icon { x: page.columnWidth * 0.25 - 11; size: 22; source: "icons/star" }
        Icon { x: page.columnWidth * 0.75 - 11; size: 22; source: signs.secondColumnImage; color: Theme.textGold }
        Icon { x: page.columnWidth * 1.25 - 11; size: 22; source: "icons/star" }
        Icon { x: page.columnWidth * 1.75 - 11; size: 22; source: signs.secondColumnImage; color: Theme.textGold }
    }

    ListPane {
        id: rounds
        objectName: "Rounds"
        y: signs.y + (signs.visible ? signs.height : 4)
        width: parent.width
        height: totals.y - y - Theme.gapSmall
        rowSize: 42
        spacing: 0
        rowTemplate: ScoreboardItemPrefab {}
    }

    ScoreboardItemPrefab { id: totals; objectName: "Totals"; y: parent.height - 84; width: parent.width; height: 48; key: "GAME_RESULT.TOTAL"; fontSize: 28 }

    Row {
        id: byScore
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gapLarge

        CaptionText { id: most; key: "SCOREBOARD.MAX_SCORE" }
        CaptionText { id: least; key: "SCOREBOARD.MIN_SCORE" }
    }
    CaptionText { id: byRounds; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } key: "SCOREBOARD.ROUND_COUNT" }
}
