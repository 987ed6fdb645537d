import QtQuick
import Tessel.Scene
import Tessel.Table
import Tessel.Ui

ScoreboardItem {
    id: row

    property alias key: round.key
    property int fontSize: Theme.headingSize
    readonly property real columnWidth: (width - 110) / columnCount

    component Cell: ScoreboardCell {
        id: cell

        required property ScoreboardItem of

        width: of.columnWidth
        height: of.height
        scoreText: score
        pistiAndSpadesText: second

        BodyText {
            id: score
            width: second.visible ? cell.width / 2 : cell.width
            height: cell.height
            align: Text.AlignHCenter
            fontSize: cell.of.fontSize
            bold: true
            color: cell.isWinner ? Theme.positive : Theme.text
        }
        BodyText { id: second; x: cell.width / 2; width: x; height: cell.height; align: Text.AlignHCenter; color: Theme.textGold }
    }

    objectName: "ScoreRow"
    indexText: round
    bg: stripe
    columns: [c1, c2, c3, c4]

    Inset { id: stripe; anchors.fill: parent; visible: false; edgeWidth: 0 }
    BodyText { id: round; x: 12; width: 96; height: parent.height; shrink: true; color: Theme.textMuted }
    Row {
        x: 110

        Cell { id: c1; of: row }
        Cell { id: c2; of: row }
        Cell { id: c3; of: row }
        Cell { id: c4; of: row }
    }
}
