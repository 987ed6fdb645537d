import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui
import Tessel.Lobby
import Tessel.Rewards
import Tessel.Tutorials
import Tessel.Teams

// The walnut counter along the bottom of the lobby.
Item {
    id: root

    readonly property alias store: storeButton
    readonly property alias wheel: wheelButton
    readonly property alias rewards: rewardsButton
    readonly property alias missions: missionsButton
    readonly property alias buddies: buddiesButton
    readonly property alias buddiesBadge: buddiesCount
    readonly property alias leaderboard: leaderboardButton
    readonly property alias teams: teamsButton
    readonly property alias battle: battleButton
    readonly property alias chest: chestButton
    readonly property alias specialLeaderboardEvent: specialEvent
    readonly property alias battleEvent: battleTime
    readonly property alias chestEvent: chestTime
    // A door with a long countdown takes a wider share of the counter, so that its tag keeps apart from the next one.
    readonly property real pitch: {
        let shares = 0
        for (let i = 0; i < doors.children.length; ++i) shares += doors.children[i].share
        return (width - Theme.gap) / shares
    }

    height: 92

    Panel { x: -20; width: root.width + 40; height: root.height + 20; variant: "walnut" }
    RewardedVideoBtn { adPlace: "main_lobby_rewarded_video"; btn: videosButton; parentGO: videosButton; btnRewardText: videosButton.note; loadingObj: videoWait }
    Row {
        id: doors

        x: Theme.gapSmall
        y: 6

        DockButton {
            id: storeButton
            objectName: "StoreBtn"
            width: root.pitch * share
            key: "LOBBY.STORE"
            art: "games/store"

            PromotionLabelPrefab { y: -16; anchors.horizontalCenter: parent.horizontalCenter }
        }
        DockButton {
            id: wheelButton
            objectName: "FortuneWheelBtn_General"
            width: root.pitch * share
            key: "LOBBY.WHEEL"
            art: "games/wheel"
            showsNote: wheelDoor.spinState === 0 && note.text !== ""

            FortuneWheelBtnPrefab {
                id: wheelDoor
                button: wheelButton
                timerText: wheelButton.note
                picture: wheelButton.picture
                fortuneWheelSprite: "games/wheel"
                specialWheelSprite: "games/wheel"
            }
        }
        DockButton {
            id: rewardsButton
            objectName: "RewardsBtn"
            width: root.pitch * share
            key: "LOBBY.REWARDS"
            art: "games/bonus"

            RewardClaimBadgePrefab { x: rewardsButton.badgeSpot.x; y: rewardsButton.badgeSpot.y }
        }
        DockButton {
            id: missionsButton
            objectName: "Missions"
            width: root.pitch * share
            key: "LOBBY.MISSIONS"
            art: "games/missions"

            RewardClaimBadgePrefab { x: missionsButton.badgeSpot.x; y: missionsButton.badgeSpot.y; filterOnlyMissionRewards: true }
        }
        DockButton {
            id: videosButton
            objectName: "VideoSeriesBtn"
            width: root.pitch * share
            key: "LOBBY.VIDEOS"
            art: "features/video"
            showsNote: note.text !== ""

            Spinner { id: videoWait; x: (parent.width - size) / 2; y: 6; size: 44; visible: false }
        }
        DockButton {
            id: buddiesButton
            objectName: "BuddiesBtn"
            width: root.pitch * share
            key: "LOBBY.BUDDIES"
            art: "games/invite"

            UIBadgePrefab { id: buddiesCount; objectName: "BuddiesBadge"; x: buddiesButton.badgeSpot.x; y: buddiesButton.badgeSpot.y }
        }
        DockButton {
            id: leaderboardButton
            objectName: "LeaderboardBtn"
            width: root.pitch * share
            key: "LOBBY.LEADERBOARD"
            art: "games/leaderboard"
            showsNote: specialEvent.isRunning
            widensForNote: true

            TimedEventItem { id: specialEvent; countDownText: leaderboardButton.note }
        }
        TeamDockButton {
            id: teamsButton
            objectName: "TeamsBtn"
            width: root.pitch * share
            key: "LOBBY.TEAMS"
            art: "games/teams"

            TeamNotificationBadgePrefab { x: teamsButton.badgeSpot.x; y: teamsButton.badgeSpot.y }
        }
        TeamDockButton {
            id: battleButton
            objectName: "TeamBattle"
            width: root.pitch * share
            key: "LOBBY.TEAM_BATTLE"
            art: "items/cup"
            showsNote: battleTime.isRunning
            widensForNote: true

            TimedEventItem { id: battleTime; countDownText: battleButton.note }
        }
        TeamDockButton {
            id: chestButton
            objectName: "TeamChest"
            width: root.pitch * share
            key: "LOBBY.TEAM_CHEST"
            art: "items/chest_gold"
            showsNote: chestTime.isRunning
            widensForNote: true

            TimedEventItem { id: chestTime; countDownText: chestButton.note }
        }
    }
}
