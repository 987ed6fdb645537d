import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

MainLobbyLeaderboardComponent {
    id: root

    component Place: MainLobbyLeaderboardItem {
        id: item

        property int place

        objectName: "Leader" + place
        width: 70
        height: 62
        profileImage: photo
        Accessible.role: Accessible.Button
        Accessible.name: place

        PhotoPrefab { id: photo; x: 8; size: 60; opensProfile: false; ringColor: [Theme.brass, Theme.silver, Theme.bronze][item.place - 1] }
        Icon { x: -4; y: 30; size: 34; source: "medals/" + item.place }
    }

    height: 106
    uiUpdater: UIUpdaterByState { states: [spinner, places, nobody, unanswered]; unansweredState: 3 }
    leaderboardItems: [first, second, third]

    Panel { anchors.fill: parent; variant: "glass" }
    HeadingText { x: 10; y: 6; width: root.width - 20; key: "LOBBY.DAILY_LEADERS"; fontSize: Theme.captionSize; color: Theme.textGold; align: Text.AlignHCenter }
    Spinner { id: spinner; anchors { centerIn: parent; verticalCenterOffset: 14 } size: 40 }
    Row {
        id: places
        y: 34
        anchors.horizontalCenter: parent.horizontalCenter
        visible: false
        spacing: (root.width - 226) / 3

        Place { id: first; place: 1 }
        Place { id: second; place: 2 }
        Place { id: third; place: 3 }
    }
    CaptionText { id: unanswered; objectName: "LeadersUnanswered"; anchors { fill: parent; margins: 10; topMargin: 32 } visible: false; key: "LOBBY.LEADERS_NO_ANSWER"; wrap: true; align: Text.AlignHCenter; color: Theme.textMuted }
    CaptionText { id: nobody; anchors { fill: parent; margins: 10; topMargin: 32 } visible: false; key: "LOBBY.NO_LEADERS"; wrap: true; align: Text.AlignHCenter }
}
