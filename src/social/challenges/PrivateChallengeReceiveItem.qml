import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

PrivateChallengeReceiveItem {
    id: root

    objectName: "PrivateChallenge"
    width: 620
    height: 170
    visible: false
    anchoredPosition: Qt.point(0, hidePosition)
    showPosition: 150
    hidePosition: 430
    userName: name
    rewardAmount: stake
    potReward: pot
    endingPoint: target
    gameType: game
    timerText: reject.label
    photo: picture
    acceptButton: accept
    rejectButton: reject
    jackpotTrick: trick
    gameTypeIcon: gameIcon
    jackpotIcon: potIcon

    Panel { anchors.fill: parent; variant: "walnut"; edgeColor: Theme.brass }
    PhotoPrefab { id: picture; x: 18; y: 18; size: 84; opensProfile: false }
    CaptionText { x: 14; y: 110; width: 92; align: Text.AlignHCenter; key: "CHALLENGE.RECEIVE.PRIVATE_TITLE"; wrap: true; shrink: true; height: 50; color: Theme.textGold }
    BodyText { id: name; objectName: "Challenger"; x: 120; y: 12; width: accept.x - x - Theme.gapSmall; height: 28; bold: true; maxLines: 1; shrink: true }
    Row {
        x: 120; y: 46; spacing: 8
        Icon { id: gameIcon; size: 30 }
        CaptionText { id: game; objectName: "GameType"; width: 150; height: 30; shrink: true; color: Theme.textGold }
        CaptionText { id: target; width: 120; height: 30; shrink: true }
    }
    Row {
        x: 120; y: 84; spacing: 8
        CaptionText { key: "CHALLENGE.RECEIVE.BET"; color: Theme.textMuted }
        CaptionText { id: stake; objectName: "Stake" }
        CaptionText { key: "CHALLENGE.RECEIVE.POT"; color: Theme.textMuted }
        CaptionText { id: pot }
    }
    Row {
        x: 120; y: 120; spacing: 8
        Icon { id: potIcon; size: 30 }
        CaptionText { id: trick; width: 200; height: 30; shrink: true }
    }
    TextButton { id: accept; objectName: "Accept"; anchors { right: parent.right; rightMargin: 14; top: parent.top; topMargin: 16 } width: 170; height: Theme.touchSize; key: "CHALLENGE.RECEIVE.ACCEPT"; tone: "green"; fontSize: Theme.bodySize }
    TextButton { id: reject; objectName: "Reject"; anchors { right: parent.right; rightMargin: 14; bottom: parent.bottom; bottomMargin: 16 } width: 170; height: Theme.touchSize; tone: "coral"; fontSize: Theme.bodySize }
}
