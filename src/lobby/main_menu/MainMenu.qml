import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import Tessel.Social
import Tessel.Tutorials

MainMenu {
    id: root

    readonly property real margin: 14

    onlineCount: online
    freezoneTag: supportTag
    rewardBtn: dock.rewards
    promotionController: promotions
    knockoutBtn: shelf.knockoutCard
    gameShelf: shelf
    scrollRect: shelf.list
    knockoutAnimGO: announcement
    specialLeaderboardItem: dock.specialLeaderboardEvent
    timedEventItems: [dock.battleEvent, dock.chestEvent]
    levelBarrierItems: [dock.teams.barrier, dock.battle.barrier, dock.chest.barrier]
    challengeReceiveViewController: challengeCards

    LobbyDoors {
        profilePlusBtn: premium
        whoViewBtn: whoView
        discoveryBtn: discovery
        recentPlayedBtn: buddies.recentButton
        newsFeedBtn: news
        settingsBtn: settings
        storeBtns: [dock.store, storeBanner]
        fortuneWheelBtn: dock.wheel
        rewardsBtn: dock.rewards
        referringBtn: shelf.inviteCard
        missionsBtn: dock.missions
        socialBtn: dock.buddies
        leaderboardBtn: dock.leaderboard
        teamsBtn: dock.teams
        teamBattleBtn: dock.battle
        teamChestBtn: dock.chest
    }

    Backdrop {}
    TitleBar {
        MineProfileBarPrefab { id: profile; objectName: "MyProfile"; x: root.margin; y: 3; width: Math.min(270, balances.x - x - 6) }
        Icon { id: supportTag; objectName: "PrioritySupport"; x: 4; y: 2; size: 28; source: "features/support"; visible: false }
        MenuHeaderPrefab {
            id: balances
            x: Math.min((parent.width - width) / 2, shortcuts.x - width - 6)
            y: 7
            // Below 16:9 the bar is too narrow for the full balances beside the profile and every shortcut.
            compact: root.width < 1000
            chipPath: "MAIN_MENU_UI"
            tqmPath: "MAIN_MENU_UI"
        }
        Row {
            id: shortcuts
            anchors { right: parent.right; rightMargin: root.margin - 4 }
            y: 7
            spacing: root.width > 1100 ? 6 : 0

            IconButton { id: premium; objectName: "PremiumBtn"; icon: "icons/crown"; key: "LOBBY.PREMIUM"; tone: "green" }
            IconButton {
                id: whoView
                objectName: "WhoViewBtn"
                icon: "icons/eye"
                key: "LOBBY.WHO_VIEW"
                tone: "turquoise"

                UIBadgePrefab { id: viewsBadge; objectName: "WhoViewBadge"; x: whoView.width - 20; y: -6 }
            }
            IconButton { id: discovery; objectName: "DiscoveryBtn"; icon: "icons/heart"; key: "LOBBY.DISCOVERY"; tone: "coral" }
            IconButton {
                id: news
                objectName: "NewsBtn"
                icon: "icons/news"
                key: "LOBBY.NEWS"
                tone: "plum"

                UIBadgePrefab { id: newsBadge; objectName: "NewsBadge"; x: news.width - 20; y: -6 }
            }
            IconButton { id: settings; objectName: "SettingsBtn"; icon: "icons/settings"; key: "LOBBY.SETTINGS"; tone: "brass" }
        }
    }

    SceneNode {
        id: middle
        anchors { fill: parent; margins: root.margin; topMargin: Theme.barHeight + 8; bottomMargin: dock.height + 6 }

        GameShelfPrefab {
            id: shelf
            anchors { left: parent.left; right: side.left; rightMargin: 12; top: parent.top; bottom: chat.top; bottomMargin: 10 }
            tabsIndent: chooserHome.width + 8
        }
        ChatBar {
            id: chat
            objectName: "GlobalChat"
            anchors { left: parent.left; right: onlineLine.left; rightMargin: 12; bottom: parent.bottom }
            height: Theme.touchSize
        }
        Row {
            id: onlineLine
            anchors { right: shelf.right; verticalCenter: chat.verticalCenter }
            spacing: 6

            Icon { anchors.verticalCenter: parent.verticalCenter; visible: online.text !== ""; size: 20; source: "icons/dot"; color: Theme.positive }
            BodyText { id: online; objectName: "OnlineCount"; raised: true }
        }
        Item {
            id: side
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 2; bottomMargin: 3 }
            width: Math.round(Math.min(290, Math.max(236, root.width * 0.23)))

            Item {
                id: banners
                width: parent.width
                height: 64
                clip: true

                BannerButton { id: storeBanner; objectName: "StoreBanner"; art: "items/chips_4"; key: "LOBBY.BANNER.STORE"; noteKey: "LOBBY.BANNER.STORE_NOTE" }
            }
            MainLobbyLeaderboardComponentPrefab { id: leaders; objectName: "Leaders"; y: banners.height + 8; width: parent.width }
            MainLobbyBuddiesComponentPrefab {
                id: buddies
                objectName: "Buddies"
                anchors { top: leaders.bottom; topMargin: 8; bottom: parent.bottom }
                width: parent.width
            }
        }
    }
    Item {
        id: chooserHome
        x: root.margin
        y: middle.y
        width: 96
        height: Theme.touchSize

        Button {
            id: chooserButton
            objectName: "AllGames"
            width: chooserHome.width
            height: chooserHome.height
            Accessible.role: Accessible.ButtonDropDown
            Accessible.name: chooserName.text

            ButtonFace {
                tone: "turquoise"
                pressed: chooserButton.pressed

                Icon { x: 14; y: 9; size: 32; source: "icons/cards" }
                Icon { id: arrow; x: 54; y: 12; size: 26; source: "icons/down" }
            }
            CaptionText { id: chooserName; visible: false; key: "LOBBY.ALL_GAMES" }
        }
    }
    GameSelectionPopoverPrefab {
        id: chooser
        anchors.fill: middle
        gameSelectionBtnTrans: chooserButton
        gameSelectionBtnOriginalParentTrans: chooserHome
        arrowImgTrans: arrow
        midPanelCanvasGroup: middle
    }
    LobbyDock { id: dock; anchors.bottom: parent.bottom; width: parent.width }

    PublicTablePopoverPrefab { id: publicTable; objectName: "PublicTable"; openButton: chooser.spadesPublicButton }
    PrivateTablePopoverPrefab { id: privateTable; objectName: "PrivateTable"; openButton: chooser.spadesPrivateButton }
    PopoverGroup { popovers: [chooser, publicTable, privateTable] }
    ChallengeReceiveViewControllerPrefab { id: challengeCards; anchors.fill: parent }
    SocializingBadge {
        whoviewCounter: NotificationCounterArgs { notificationBox: viewsBadge }
        buddyListCounter: NotificationCounterArgs { notificationBox: dock.buddiesBadge }
        newsfeedBadge: NotificationCounterArgs { notificationBox: newsBadge }
    }
    PromotionMainMenuController { id: promotions; anchors.fill: parent; parentOfHighlight: banners }
    KnockoutAnnouncement { id: announcement; objectName: "KnockoutAnnouncement" }
    LobbyTours { lobby: root; gameList: shelf.list }
}
