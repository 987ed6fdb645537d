import QtQuick
import Tessel.Scene
import Tessel.Ui

// The app's own words, so that the sheet speaks the language it is shown in.
ScreenFrame {
    titleKey: "FB_INVITE.TITLE"
    trailing: [
        AmountPill { text: "12.450.000"; plus: true },
        AmountPill { text: "320"; icon: "items/money"; plus: true; width: 160 },
        IconButton { icon: "icons/settings"; tone: "walnut" }
    ]

    Panel {
        id: controls
        width: 570
        height: parent.height

        // A short window scrolls the sheet within its panel rather than letting it run past the panel's edge.
        ScrollPane {
            id: sheet
            anchors { fill: parent; margins: Theme.gap }

            Flow {
                width: sheet.width
                spacing: 10

                TextButton { objectName: "Play"; key: "LOBBY.PLAY_NOW"; tone: "green"; icon: "icons/play" }
                TextButton { key: "OK" }
                IconButton { icon: "icons/chat"; BadgeDot { x: 34; y: -6; text: "12" } }
                TextButton { key: "CANCEL"; tone: "coral" }
                TextButton { text: "2.500"; tone: "turquoise"; icon: "items/chip" }
                TextButton { objectName: "Narrow"; key: "SANDBOX.INVITE_TITLE"; tone: "plain"; width: 200 }
                TextButton { key: "MINI_PROFILE.REPORT.BLOCK_OFF"; icon: "icons/lock"; interactable: false }
                TabToggle { key: "LEADERBOARD.DAILY"; isOn: true }
                TabToggle { key: "LOBBY.TEAMS"; icon: "icons/team" }
                IconButton { icon: "icons/gift"; tone: "turquoise"; round: false; BadgeDot { x: 42; y: -4 } }
                IconButton { icon: "icons/help"; flat: true }
                Spinner { size: 56 }
                SwitchToggle { objectName: "Switch"; key: "SETTINGS.MUSIC"; isOn: true }
                SwitchToggle {}
                CheckToggle { key: "GAME_TYPE_3"; isOn: true }
                CheckToggle { key: "GAME_TYPE_1"; round: true }
                ValueSlider { objectName: "Slider"; value: 0.4; width: 200 }
                TextField { objectName: "Field"; width: 200; icon: "icons/search"; placeholderKey: "SEARCH.FIND" }
                ProgressTrack { value: 0.7; label.text: "7/10"; width: 320 }
                TextBox { width: 230; height: 110; placeholderKey: "CHAT.PLACEHOLDER" }
                Column {
                    TitleText { key: "GAME_TYPE_2" }
                    BodyText { text: "Işığı söndür 🙂 مرحبا" }
                    CaptionText { key: "MINI_PROFILE.REPORT.BLOCK_DETAIL"; width: 280 }
                }
            }
        }
    }
    Panel {
        anchors { fill: parent; leftMargin: controls.width + Theme.gap }
        variant: "glass"

        ScrollPane {
            objectName: "Scroll"
            anchors { fill: parent; margins: 12; bottomMargin: 190 }

            Column {
                width: parent.width
                spacing: Theme.gapSmall

                Repeater {
                    model: ["Ayşe Yıldız", "Mehmet Çağlayangiller", "Gül", "İsmail", "Şule", "Ömer"]

                    RowPanel {
                        width: parent.width
                        height: 76
                        highlighted: index === 1

                        AvatarFrame { x: 8; y: 7; size: 62; source: "avatars/" + (index + 2); round: index !== 2 }
                        HeadingText { x: 82; y: 9; width: parent.width - 140; text: modelData }
                        CaptionText { x: 82; y: 42; text: "1.250.000" }
                        LevelMark { x: parent.width - 54; y: 16; text: 7 + index * 31 }
                    }
                }
            }
        }
        Inset {
            anchors { fill: parent; margins: 12; topMargin: parent.height - 178 }

            ListPane { anchors.fill: parent; rowTemplate: RowPanel {} emptyKey: "CLOSE" }
        }
    }
}
