import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

// One of the first three, on a step as high as the place.
LeaderboardItem {
    id: root

    required property int place
    readonly property color metal: [Theme.brass, Theme.silver, Theme.bronze][place - 1]

    objectName: "Podium" + place
    anchors.bottom: parent.bottom
    x: [1, 0, 2][place - 1] * (width + Theme.gapSmall)
    width: (parent.width - 2 * Theme.gapSmall) / 3
    height: [216, 200, 188][place - 1]
    visible: false
    isOnPodium: true
    levelText: level.label
    nameText: name
    chipText: chips
    photo: portrait
    rewardComp: prize
    bntStates: actions.looks
    rankStateUpdater: UIUpdaterByState { states: [null, medal] }
    rankImages: ["medals/1", "medals/2", "medals/3"]
    rankBG: medal
    bgUpdater: UIImageGroup { UIImageElement { image: halo; graphic: ["effects/shadow", "effects/glow"] } }
    compareButton: actions.compareButton
    joinButton: actions.joinButton
    challengeButton: actions.challengeButton
    transformOrigin: Item.Bottom

    NumberAnimation on scale { running: root.visible; from: 0.7; to: 1; duration: 260; easing.type: Easing.OutBack }

    Panel { anchors { fill: parent; topMargin: 46 } variant: root.isMyProfile ? "walnut" : "felt"; edgeColor: root.metal; edgeWidth: 3 }
    Picture { id: halo; anchors.centerIn: portrait; width: portrait.width + 48; height: width; opacity: 0.6 }
    PhotoPrefab { id: portrait; objectName: "Photo"; anchors.horizontalCenter: parent.horizontalCenter; size: root.height - 104; ringColor: root.metal }
    Icon { id: medal; x: portrait.x - 34; y: portrait.height - 52; size: 54 }
    LevelMark { id: level; x: portrait.x + portrait.width - 22; y: -4; size: 42 }
    HeadingText { id: name; x: 10; y: portrait.height; width: root.width - 20; height: 30; fontSize: 23; align: Text.AlignHCenter }
    Row {
        anchors { top: name.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: 6

        Icon { size: 26; source: "items/chip" }
        HeadingText { id: chips; height: 26; fontSize: Theme.bodySize; color: Theme.textGold }
    }
    ProductItemComponentPrefab { id: prize; anchors { bottom: parent.bottom; bottomMargin: 6; horizontalCenter: parent.horizontalCenter } inline: true }
    PlaceActions { id: actions; anchors { bottom: parent.bottom; bottomMargin: -8; horizontalCenter: parent.horizontalCenter } scale: 0.9 }
}
