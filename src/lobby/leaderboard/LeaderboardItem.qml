import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

LeaderboardItem {
    id: root

    objectName: isMyProfile ? "MyRow" : "Row"
    levelText: level.label
    nameText: name
    chipText: chips
    rankText: [rank]
    photo: portrait
    rewardComp: prize
    myProfileGOs: [store]
    bntStates: actions.looks
    rankStateUpdater: UIUpdaterByState { states: [rank, medal] }
    rankImages: ["medals/1", "medals/2", "medals/3"]
    rankBG: medal
    bgUpdater: UIImageGroup { UIImageElement { image: halo; graphic: ["effects/shadow", "effects/glow"] } }
    compareButton: actions.compareButton
    joinButton: actions.joinButton
    challengeButton: actions.challengeButton
    storeButton: store
    giftBoxGO: gift

    RowPanel { anchors.fill: parent; highlighted: root.isMyProfile }
    Picture { id: halo; anchors.centerIn: rank; width: 84; height: 84; opacity: 0.6 }
    HeadingText { id: rank; objectName: "Rank"; x: 4; width: 60; height: root.height; align: Text.AlignHCenter; color: Theme.textGold }
    Icon { id: medal; anchors.centerIn: rank; size: 48; visible: false }
    PhotoPrefab { id: portrait; objectName: "Photo"; x: 68; anchors.verticalCenter: parent.verticalCenter; size: 56 }
    LevelMark { id: level; x: 130; anchors.verticalCenter: parent.verticalCenter; size: 42 }
    HeadingText { id: name; objectName: "Name"; anchors { left: level.right; right: chip.left; margins: Theme.gapSmall } height: root.height; fontSize: Theme.bodySize }
    // The chips stand against the prize's column, and the name takes what a short amount leaves of theirs.
    Icon { id: chip; x: chips.x + chips.width - Math.min(chips.implicitWidth, chips.width) - width - 6; anchors.verticalCenter: parent.verticalCenter; size: 28; source: "items/chip" }
    HeadingText { id: chips; x: root.width - 204 - width; width: 130; height: root.height; fontSize: Theme.bodySize; color: Theme.textGold; align: Text.AlignRight }
    ProductItemComponentPrefab { id: prize; anchors { right: actions.left; rightMargin: 4; verticalCenter: parent.verticalCenter } width: 134; inline: true }
    IconButton { id: gift; objectName: "Gift"; anchors.centerIn: prize; visible: false; flat: true; icon: "items/gift"; key: "LEADERBOARD.RULES" }
    PlaceActions { id: actions; anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter } }
    IconButton { id: store; objectName: "GetChips"; anchors.centerIn: actions; visible: false; icon: "icons/plus"; key: "ROOM_SELECTION.BUY_CHIPS"; tone: "green" }
}
