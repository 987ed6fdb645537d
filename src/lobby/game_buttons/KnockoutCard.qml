import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import Tessel.Tutorials

MainMenuKnockoutBtn {
    id: root

    anchors.fill: parent
    rewardTexts: [reward]
    knockoutCardImage: poster.illustration
    knockoutCardSprites: ["games/knockout", "items/cup_silver"]
    uiUpdater: UIUpdaterByState { states: [join, closed, join] }
    timerText: timeLeft
    lockedFeature: lock
    Accessible.role: Accessible.Button
    Accessible.name: poster.label.text

    PosterLook { id: poster; key: "LOBBY.KNOCKOUT"; art: "games/knockout"; variant: "walnut"; footHeight: 140; pressed: root.pressed }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 104 }
        spacing: Theme.gapSmall
        // The lock's level caption takes the prize line's place while it shows.
        visible: !lock.visible

        BodyText { height: 34; key: "LOBBY.KNOCKOUT.PRIZE" }
        HeadingText { id: reward; objectName: "Prize"; height: 34; fontSize: 28; color: Theme.textGold }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 76 }
        spacing: 6

        Icon { y: 2; size: 22; source: "icons/clock"; color: Theme.textMuted }
        CaptionText { id: timeLeft; height: 26; color: Theme.text }
    }
    PlayFace { id: join; objectName: "KnockoutJoin"; key: "LOBBY.KNOCKOUT.JOIN"; tone: "brass"; pressed: root.pressed }
    PlayFace { id: closed; objectName: "KnockoutSoon"; key: "LOBBY.KNOCKOUT.SOON"; tone: "disabled"; visible: false }
    LockedFeaturePrefab { id: lock }
}
