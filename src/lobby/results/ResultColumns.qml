import QtQuick
import Tessel.Lobby
import Tessel.Scene
import Tessel.Ui

// The figures of a result, or with `isHeader` their titles. Which of them show depends on the table.
Row {
    id: root

    property bool isHeader: false
    property bool showsCups: false

    readonly property alias madeBid: bidColumn.cell
    readonly property alias bags: bagColumn.cell
    readonly property alias bonus: bonusColumn.cell
    readonly property alias score: scoreColumn.cell
    readonly property alias total: totalColumn.cell
    readonly property alias reward: rewardColumn.cell
    readonly property alias jackpot: potColumn.cell
    readonly property alias cups: cupColumn.cell
    readonly property alias knockout: knockoutColumn.cell
    readonly property alias cupTitle: cupSign
    readonly property alias cupIcon: cupPicture

    component Figure: ActivatorArgs {
        property alias key: title.key
        property alias ink: field.ink
        property alias fontSize: field.fontSize
        readonly property alias cell: field
        readonly property bool isTitle: parent.isHeader

        width: 84
        height: parent.height

        CaptionText { id: title; anchors.fill: parent; visible: parent.isTitle; align: Text.AlignHCenter; shrink: true }
        Item { anchors.fill: parent; visible: !parent.isTitle; GameResultFieldItemPrefab { id: field } }
    }
    component SpadesFigure: Figure { gameTypes: ["SPADES"]; willBeShownGameResult: false }
    component Prize: Figure {
        width: 132
        supportedGameStatuses: ["ONLINE"]
        supportedRoomTypes: ["PUBLIC", "PRIVATE", "TEAM"]
        willBeShownRoundOver: false
        ink: Theme.textGold
    }

    SpadesFigure { id: bidColumn; objectName: "MadeBid"; width: 110; key: "GAME_RESULT.MADE_BID" }
    SpadesFigure { id: bagColumn; objectName: "Bags"; key: "GAME_RESULT.BAGS" }
    SpadesFigure { id: bonusColumn; objectName: "Bonus"; key: "GAME_RESULT.BONUS" }
    Figure { id: scoreColumn; objectName: "Score"; key: "GAME_RESULT.ROUND"; onlyShowMultiRoundGameResult: true }
    Figure { id: totalColumn; objectName: "Total"; key: "GAME_RESULT.TOTAL"; fontSize: 28 }
    Prize { id: rewardColumn; objectName: "Reward"; key: "GAME_RESULT.REWARD" }
    Prize { id: potColumn; objectName: "Jackpot"; key: "GAME_RESULT.JACKPOT" }
    Prize { id: knockoutColumn; objectName: "Knockout"; width: 190; supportedRoomTypes: ["KNOCKOUT"]; key: "GAME_RESULT.KNOCKOUT" }
    Prize {
        id: cupColumn
        objectName: "Cups"
        width: root.showsCups ? 56 : 0
        supportedRoomTypes: []

        Item { id: cupSign; anchors.centerIn: parent; visible: false; AdaptiveIconPrefab { id: cupPicture; anchors.centerIn: parent; size: 28 } }
    }
}
