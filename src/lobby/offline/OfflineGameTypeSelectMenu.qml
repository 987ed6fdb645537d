import QtQuick
import Tessel.Lobby
import Tessel.Scene
import Tessel.Ui

OfflineGameTypeSelectMenu {
    id: menu

    component Variant: OfflineGameSelectionToggle {
        id: variant

        property alias art: poster.source
        property alias key: name.key

        width: 192
        height: 206
        maxMinValues: [21, 31, 51, 71, 101].map(score => Qt.point(score, -score))
        Accessible.role: Accessible.RadioButton
        Accessible.name: name.text

        RowPanel { anchors.fill: parent; radius: Theme.radius; highlighted: variant.isOn; pressed: variant.pressed }
        Picture { id: poster; x: 8; y: 10; width: 176; height: 140; opacity: variant.isOn ? 1 : 0.75 }
        BodyText { id: name; x: 8; y: 154; width: 176; height: 44; align: Text.AlignHCenter; shrink: true; bold: true; color: variant.isOn ? Theme.textGold : Theme.text }
        Plate {
            x: 152
            y: 8
            width: 32
            height: 32
            radius: 16
            visible: variant.isOn
            color: Theme.brass

            Icon { anchors.centerIn: parent; size: 20; source: "icons/check"; color: Theme.ink }
        }
    }

    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton]
    toggleGroup: variants
    scoreSlider: slider
    scoreText: target
    newGameBtn: start
    leaveBtn: leave
    continueBtn: resume

    PopupFrame {
        id: frame
        panelWidth: 852
        panelHeight: 508
        closable: menu.isInGame
        titleKey: "OFFLINE.TITLE"

        UIToggleGroupControl {
            id: variants

            Row {
                spacing: 12

                Variant { objectName: "Solo"; gameType: "SOLO"; art: "games/batak_solo"; key: "GAME_TYPE_1" }
                Variant { objectName: "Bidding"; gameType: "BIDDING"; art: "games/batak_bidding"; key: "GAME_TYPE_2" }
                Variant { objectName: "Paired"; gameType: "PAIRED"; art: "games/batak_paired"; key: "GAME_TYPE_3" }
                Variant { objectName: "Discard"; gameType: "DISCARD"; art: "games/batak_discard"; key: "GAME_TYPE_4" }
            }
        }

        Inset {
            y: 222
            width: parent.width
            height: 92

            CaptionText { x: Theme.gapLarge; y: 14; key: "OFFLINE.TARGET" }
            HeadingText { id: target; objectName: "Target"; x: Theme.gapLarge; y: 42; width: 300; align: Text.AlignLeft; key: "OFFLINE.TARGET_SCORES" }
            ValueSlider { id: slider; objectName: "Slider"; x: 340; anchors.verticalCenter: parent.verticalCenter; width: parent.width - x - Theme.gapLarge; wholeNumbers: true }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            TextButton { id: leave; objectName: "Leave"; width: 240; height: 66; visible: !menu.isInGame; icon: "icons/exit"; key: "OFFLINE.LEAVE"; tone: "plain" }
            TextButton { id: resume; objectName: "Continue"; width: 240; height: 66; visible: menu.isInGame; icon: "icons/back"; key: "OFFLINE.CONTINUE"; tone: "plain" }
            TextButton { id: start; objectName: "Start"; width: 300; height: 66; icon: menu.isInGame ? "icons/refresh" : "icons/play"; key: menu.isInGame ? "GAMETABLE.NEW_GAME" : "OFFLINE.START"; tone: "green" }
        }
    }
}
