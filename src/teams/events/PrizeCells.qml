import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

// The prizes of a row with several, one line each, inside its pop-up.
Column {
    readonly property alias chips: chipsValue
    readonly property alias chipsRow: chipsLine
    readonly property alias money: moneyValue
    readonly property alias moneyRow: moneyLine
    readonly property alias badge: badgeValue
    readonly property alias badgeRow: badgeLine
    readonly property alias badgeIcon: badgeSign

    spacing: 4

    Row { id: chipsLine; spacing: 6; visible: false; Icon { size: 26; source: "items/chip" } BodyText { id: chipsValue; height: 26; verticalAlign: Text.AlignVCenter; color: Theme.ink } }
    Row { id: moneyLine; spacing: 6; visible: false; Icon { size: 26; source: "items/money" } BodyText { id: moneyValue; height: 26; verticalAlign: Text.AlignVCenter; color: Theme.ink } }
    Row { id: badgeLine; spacing: 6; visible: false; AdaptiveIconPrefab { id: badgeSign; size: 30 } BodyText { id: badgeValue; height: 30; verticalAlign: Text.AlignVCenter; key: "TEAM_EVENTS.PRIZE.BADGE"; color: Theme.ink } }
}
