import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

// The seats of the coming table: the player's photo and the rivals being sought.
KnockoutMatchingMenu {
    id: root

    component Seat: Item {
        id: seat
        property alias photo: face
        width: 190
        height: 250

        PhotoPrefab { id: face; anchors.horizontalCenter: parent.horizontalCenter; size: 170; ringColor: Theme.brassLight; opensProfile: false }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: face.bottom; topMargin: Theme.gap }
            visible: !root.isMatched && seat !== mine
            spacing: Theme.gapSmall

            Spinner { size: 32; anchors.verticalCenter: parent.verticalCenter }
            CaptionText { key: "GAMETABLE.SEARCHING"; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    backMenu: "KnockOutMap"
    backButtons: [frame.backButton]
    profiles: [
        UserMatchData { photo: mine.photo; parentItem: mine },
        UserMatchData { photo: second.photo; parentItem: second },
        UserMatchData { photo: third.photo; parentItem: third },
        UserMatchData { photo: fourth.photo; parentItem: fourth }
    ]
    closeObjs: [searching]

    ScreenFrame {
        id: frame
        titleKey: "KNOCKOUT_MATCHING.TITLE"
        backdropSource: "room/backdrop_wine"

        Picture {
            objectName: "Rays"
            anchors.centerIn: seats
            width: 720
            height: 720
            source: "effects/rays"
            opacity: 0.25

            // They turn while the rivals are sought, and rest once they are found.
            NumberAnimation on rotation { running: root.visible && !root.isMatched; from: 0; to: 360; duration: 30000; loops: Animation.Infinite }
        }
        // The coming table: its seats on a pane of their own, rather than loose on the wall.
        Panel {
            anchors { left: seats.left; right: seats.right; top: seats.top; bottom: status.bottom; margins: -Theme.gapLarge }
            variant: "glass"
        }
        Row {
            id: seats
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.round((parent.height - height - status.height) / 2)
            spacing: Theme.gapLarge

            Seat { id: mine; objectName: "Seat0" }
            Seat { id: second; objectName: "Seat1" }
            Seat { id: third; objectName: "Seat2" }
            Seat { id: fourth; objectName: "Seat3" }
        }
        Column {
            id: status
            anchors { horizontalCenter: parent.horizontalCenter; top: seats.bottom }
            spacing: Theme.gapSmall

            TitleText { id: searching; objectName: "Searching"; width: 640; key: "KNOCKOUT_MATCHING.SEARCHING" }
            TitleText { objectName: "Matched"; width: 640; key: "KNOCKOUT_MATCHING.MATCHED"; color: Theme.textGold; visible: root.isMatched }
        }
    }
}
