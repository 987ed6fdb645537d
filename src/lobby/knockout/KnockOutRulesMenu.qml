import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

// The four rules of the tournament, each beside its picture.
KnockOutRulesMenu {
    id: root

    component Rule: Inset {
        property alias icon: sign.source
        property alias key: words.key
        readonly property alias label: words
        default property alias art: badge.data
        width: parent.width
        height: 92

        Item { id: badge; x: Theme.gapSmall; y: 6; width: 80; height: 80; Icon { id: sign; anchors.centerIn: parent; size: 56; color: Theme.textGold } }
        BodyText { id: words; x: 100; width: parent.width - x - Theme.gap; height: parent.height; wrap: true; shrink: true; verticalAlign: Text.AlignVCenter }
    }

    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, frame.dimmer, understood]
    gameTypeRule: game.label
    rewardRule: reward.label
    missionRule: stages.label
    lifeRule: life.label
    gameTypeIcon: gameIcon

    PopupFrame {
        id: frame
        objectName: "KnockoutRules"
        titleKey: "KNOCKOUT_RULES.TITLE"
        panelWidth: 720
        panelHeight: 600

        Column {
            width: parent.width
            spacing: Theme.gapSmall

            Rule { id: game; key: "KNOCKOUT_RULES.GAME_TYPE"; Picture { id: gameIcon; anchors.fill: parent } }
            Rule { id: stages; key: "KNOCKOUT_RULES.MISSION"; icon: "icons/flag" }
            Rule { id: life; key: "KNOCKOUT_RULES.LIFE"; icon: "icons/heart" }
            Rule { id: reward; key: "KNOCKOUT_RULES.REWARD"; icon: "icons/trophy" }
        }
        TextButton { id: understood; objectName: "Understood"; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } width: 280; key: "KNOCKOUT_RULES.OK"; tone: "green" }
    }
}
