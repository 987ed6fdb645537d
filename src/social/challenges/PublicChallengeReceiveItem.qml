import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

PublicChallengeReceiveItem {
    id: root

    objectName: "PublicChallenge"
    width: 560
    height: 130
    visible: false
    anchoredPosition: Qt.point(0, hidePosition)
    showPosition: 170
    hidePosition: 420
    userName: name
    rewardAmount: stake
    endingPoint: target
    gameType: game
    timerText: seconds
    photo: picture
    acceptButton: accept
    rejectButton: reject
    level: levelMark.label

    Panel { anchors.fill: parent; variant: root.isFromBuddy ? "turquoise" : "walnut" }
    PhotoPrefab { id: picture; x: 16; y: 16; size: 72; opensProfile: false }
    LevelMark { id: levelMark; x: 62; y: 70; size: 36 }
    CaptionText { x: 10; y: 98; width: 84; align: Text.AlignHCenter; visible: root.isFromBuddy; key: "CHALLENGE.RECEIVE.BUDDY"; shrink: true; height: 26; color: Theme.textGold }
    BodyText { id: name; objectName: "Challenger"; x: 106; y: 12; width: accept.x - x - Theme.gapSmall; height: 28; bold: true; maxLines: 1; shrink: true }
    Row {
        id: kind
        // Up to the buttons, so that a long game name or target shrinks rather than runs under them.
        x: 106; y: 50; spacing: 8; width: accept.x - x - Theme.gapSmall
        CaptionText { id: game; objectName: "GameType"; width: kind.width * 0.6; height: 28; shrink: true; color: Theme.textGold }
        CaptionText { id: target; width: kind.width - game.width - kind.spacing; height: 28; shrink: true }
    }
    Row {
        x: 106; y: 88; spacing: 8
        CaptionText { key: "CHALLENGE.RECEIVE.BET"; color: Theme.textMuted }
        CaptionText { id: stake; objectName: "Stake" }
    }
    TextButton { id: accept; objectName: "Accept"; anchors { right: reject.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } width: 140; height: Theme.touchSize; key: "CHALLENGE.RECEIVE.ACCEPT"; tone: "green"; fontSize: Theme.bodySize }
    IconButton { id: reject; objectName: "Reject"; anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter; verticalCenterOffset: -10 } icon: "icons/close"; key: "CHALLENGE.RECEIVE.REJECT"; tone: "coral" }
    // The seconds that are left before the card refuses itself hang on the refusing button as its tag.
    Plate {
        objectName: "CountdownTag"
        anchors { horizontalCenter: reject.horizontalCenter; top: reject.bottom; topMargin: -10 }
        width: seconds.implicitWidth + 12
        height: 24
        radius: 12
        color: Theme.dim
        CaptionText { id: seconds; objectName: "Countdown"; anchors.centerIn: parent; fontSize: 18; color: Theme.textGold }
    }
}
