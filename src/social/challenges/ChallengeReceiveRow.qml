import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

ChallengeReceiveRow {
    objectName: "ChallengeRow"
    width: parent ? parent.width : 360
    height: 72
    userName: name
    gameType: game
    rewardAmount: stake
    level: levelMark.label
    photo: picture
    acceptButton: accept
    rejectButton: reject

    RowPanel { anchors.fill: parent }
    PhotoPrefab { id: picture; x: 6; anchors.verticalCenter: parent.verticalCenter; size: 56; opensProfile: false }
    LevelMark { id: levelMark; x: 40; y: 44; size: 28 }
    BodyText { id: name; objectName: "Challenger"; x: 70; y: 6; width: accept.x - x - 4; height: 28; maxLines: 1; shrink: true }
    Row {
        x: 70
        y: 38
        spacing: 6

        CaptionText { id: game; width: 110; height: 26; shrink: true; color: Theme.textGold }
        CaptionText { id: stake; width: 70; height: 26; shrink: true }
    }
    IconButton { id: accept; objectName: "Accept"; anchors { right: reject.left; rightMargin: 4; verticalCenter: parent.verticalCenter } icon: "icons/seat"; key: "CHALLENGE.RECEIVE.ACCEPT"; tone: "green" }
    IconButton { id: reject; objectName: "Reject"; anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter } icon: "icons/close"; key: "CHALLENGE.RECEIVE.REJECT"; tone: "coral" }
}
