import QtQuick
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

GameHudScoreProfileSetter {
    id: strip

    readonly property real columnWidth: (width + Theme.gapTiny) / columnCount - Theme.gapTiny

    component Colour: GameHudInfoScoreBoardProfileItem {
        id: item

        height: 28
        updateOnUserChange: true

        Plate { anchors.fill: parent; radius: 14; color: Qt.darker(item.seatColor, 1.15); bottomColor: Qt.darker(item.seatColor, 1.7); edgeColor: Theme.shade; edgeWidth: 1 }
    }
    component Total: ScoreboardCell {
        height: 28
        scoreText: figure

        CaptionText { id: figure; anchors.fill: parent; align: Text.AlignHCenter; color: Theme.text; bold: true; raised: true }
    }

    objectName: "ScoreStrip"
    height: 28
    scoreProfileItems: [p1, p2, p3, p4]
    scoreboard: totals

    Row {
        spacing: Theme.gapTiny

        Colour { id: p1; width: strip.columnWidth }
        Colour { id: p2; width: strip.columnWidth }
        Colour { id: p3; width: strip.columnWidth }
        Colour { id: p4; width: strip.columnWidth }
    }
    ScoreboardItem {
        id: totals
        columns: [t1, t2, t3, t4]

        Row {
            spacing: Theme.gapTiny

            Total { id: t1; width: strip.columnWidth }
            Total { id: t2; width: strip.columnWidth }
            Total { id: t3; width: strip.columnWidth }
            Total { id: t4; width: strip.columnWidth }
        }
    }
}
