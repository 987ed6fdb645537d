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
        height: 230

        PhotoPrefab { id: face; anchors.horizontalCenter: parent.horizontalCenter; size: 170; ringColor: Theme.brassLight; opensProfile: false }
        Spinner { anchors { horizontalCenter: parent.horizontalCenter; top: face.bottom; topMargin: Theme.gapSmall } size: 40; visible: !root.isMatched && seat !== mine }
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
            anchors.centerIn: seats
            width: 720
            height: 720
            source: "effects/rays"
            opacity: 0.25

            NumberAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 30000; loops: Animation.Infinite }
        }
        Row {
            id: seats
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
            spacing: Theme.gapLarge

            Seat { id: mine; objectName: "Seat0" }
            Seat { id: second; objectName: "Seat1" }
            Seat { id: third; objectName: "Seat2" }
            Seat { id: fourth; objectName: "Seat3" }
        }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
            spacing: Theme.gapSmall

            TitleText { id: searching; objectName: "Searching"; width: 640; key: "KNOCKOUT_MATCHING.SEARCHING" }
            TitleText { objectName: "Matched"; width: 640; key: "KNOCKOUT_MATCHING.MATCHED"; color: Theme.textGold; visible: root.isMatched }
        }
    }
}
