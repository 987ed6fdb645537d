import QtQuick
import Tessel.Scene
import Tessel.Ui

ScreenFrame {
    titleLabel.text: "Çaylar şirketten"
    trailing: [
        AmountPill { text: "12.450.000"; plus: true },
        AmountPill { text: "320"; icon: "items/money"; plus: true; width: 160 },
        IconButton { icon: "icons/settings"; tone: "walnut" }
    ]

    Panel {
        id: controls
        width: 570
        height: parent.height

        Flow {
            anchors { fill: parent; margins: Theme.gap }
            spacing: 10

            TextButton { objectName: "Play"; text: "Hemen Oyna"; tone: "green"; icon: "icons/play" }
            TextButton { key: "OK" }
            IconButton { icon: "icons/chat"; BadgeDot { x: 34; y: -6; text: "12" } }
            TextButton { key: "CANCEL"; tone: "coral" }
            TextButton { text: "2.500"; tone: "turquoise"; icon: "items/chip" }
            TextButton { objectName: "Narrow"; text: "Arkadaşlarını davet et"; tone: "plain"; width: 200 }
            TextButton { text: "Kilitli"; icon: "icons/lock"; interactable: false }
            TabToggle { text: "Günlük"; isOn: true }
            TabToggle { text: "Takım"; icon: "icons/team" }
            IconButton { icon: "icons/gift"; tone: "turquoise"; round: false; BadgeDot { x: 42; y: -4 } }
            IconButton { icon: "icons/help"; flat: true }
            Spinner { size: 56 }
            SwitchToggle { objectName: "Switch"; text: "Müzik"; isOn: true }
            SwitchToggle {}
            CheckToggle { text: "Eşli"; isOn: true }
            CheckToggle { text: "Tekli"; round: true }
            ValueSlider { objectName: "Slider"; value: 0.4; width: 200 }
            TextField { objectName: "Field"; width: 200; icon: "icons/search"; placeholder.text: "Oyuncu ara" }
            ProgressTrack { value: 0.7; label.text: "7/10"; width: 320 }
            TextBox { width: 230; height: 110; placeholder.text: "Bize yazın" }
            Column {
                TitleText { text: "İhaleli Batak" }
                BodyText { text: "Işığı söndür 🙂 مرحبا" }
                CaptionText { text: "Son görülme: dün, çok uzun bir satır kesilir"; width: 280 }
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
