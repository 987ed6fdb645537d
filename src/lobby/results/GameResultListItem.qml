import QtQuick
import Tessel.Lobby
import Tessel.Scene
import Tessel.Ui

GameResultListItem {
    id: row

    property bool showsCups: false
    // Room for an Okey 101 hand below the line.
    property bool hasHand: false
    readonly property real lineHeight: hasHand ? height - 44 : height

    component Seat: ResultProfile {
        photo: picture
        name: words
        madeBid: bid

        PhotoPrefab { id: picture; y: 4; size: parent.height - 8; opensProfile: false }
        BodyText { id: words; objectName: "Name"; x: parent.height + 2; width: bid.x - x - 4; height: parent.height; bold: true }
        BodyText { id: bid; anchors.right: parent.right; height: parent.height; color: Theme.textGold }
    }

    objectName: "ResultRow"
    userProfiles: [first, partner]
    rankText: rank
    scoreField: figures.score
    totalField: figures.total
    jackpotField: figures.jackpot
    eventCupField: figures.cups
    rewardField: figures.reward
    knockoutField: figures.knockout
    teamMadeBidField: figures.madeBid
    roundBags: figures.bags
    bonus: figures.bonus
    hand: tiles
    finishTile: lastTile
    rewardSprite: "items/chip"
    jackpotSpriteByTypes: ({ WIN_ONLY_JACKPOT: "items/chest_gold", WIN_WITH_GAME: "items/chest_gold_open" })
    knockoutResultArgs: [
        KnockoutResultArg { knockoutResult: "WINNER"; resultColor: Theme.positive; sprite: "items/cup"; titleTextKey: "GAME_RESULT.KNOCKOUT_WINNER" },
        KnockoutResultArg { knockoutResult: "REPLAY"; resultColor: Theme.textGold; sprite: "icons/refresh"; titleTextKey: "GAME_RESULT.KNOCKOUT_REPLAY" },
        KnockoutResultArg { knockoutResult: "KNOCKED_OUT"; resultColor: Theme.negative; sprite: "icons/close"; titleTextKey: "GAME_RESULT.KNOCKOUT_OUT" }
    ]

    RowPanel { anchors.fill: parent; highlighted: row.isMyRow }
    Plate {
        x: 10
        y: (row.lineHeight - height) / 2
        width: 40
        height: 40
        radius: 20
        sheen: row.isWinner
        color: row.isWinner ? Theme.brassLight : Theme.shade
        bottomColor: row.isWinner ? Theme.brassDark : Theme.shade

        BodyText { id: rank; objectName: "Rank"; anchors.centerIn: parent; bold: true; fontSize: Theme.headingSize; color: row.isWinner ? Theme.ink : Theme.text }
    }
    Column {
        x: 60
        y: (row.lineHeight - height) / 2

        Seat { id: first; width: figures.x - 72; height: Math.min(row.lineHeight, 64) }
        Seat { id: partner; width: first.width; height: first.height }
    }
    ResultColumns { id: figures; x: row.width - width - Theme.gapSmall; height: row.lineHeight; showsCups: row.showsCups }

    ResultTiles { id: tiles; objectName: "Hand"; x: 60; y: row.lineHeight; pitch: Qt.size(30, 0); tileTemplate: Picture { width: 29; height: 40 } }
    ResultTiles { id: lastTile; objectName: "FinishTile"; x: 120; y: row.lineHeight; tileTemplate: Picture { width: 29; height: 40; rotation: -20 } }
}
