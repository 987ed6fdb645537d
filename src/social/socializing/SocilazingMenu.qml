import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

SocilazingMenu {
    id: root

    // A tab with the count of what is new behind it.
    component Tab: UITabArgPrefab {
        property alias badge: count

        UIBadgePrefab { id: count; anchors { right: parent.right; rightMargin: 6; top: parent.top; topMargin: -6 } }
    }

    objectName: "Socializing"
    // Opened from a table, it leads back to the table, which stays under it.
    isBackMenuSetable: true
    backButtons: [frame.backButton]
    badges: [buddiesTab.badge, whoViewTab.badge, discoveryTab.badge, recentTab.badge]
    tabManager: tabs
    buddyListMenu: buddies

    SocializingBadge {
        buddyListCounter: NotificationCounterArgs { notificationBox: buddiesTab.badge }
        whoviewCounter: NotificationCounterArgs { notificationBox: whoViewTab.badge }
    }
    ScreenFrame {
        id: frame

        titleKey: "SOCIALIZING.TITLE"
        trailing: [MenuHeaderPrefab { chipPath: "SOCIALIZING_HEADER_CHIP_BTN"; tqmPath: "SOCIALIZING_HEADER_TESSEL_MONEY_BTN" }]

        Item {
            anchors.centerIn: parent
            width: Math.min(parent.width, 1180)
            height: parent.height

            UITabManagerPrefab {
                id: tabs

                width: parent.width
                lastIndexPlayerPrefKey: "socializing_tab"

                Tab { id: buddiesTab; objectName: "BuddiesTab"; key: "SOCIALIZING.TAB.BUDDIES"; icon: "icons/buddy"; tabItem: buddies }
                Tab { id: whoViewTab; objectName: "WhoViewTab"; key: "SOCIALIZING.TAB.WHO_VIEW"; icon: "icons/eye"; tabItem: whoView }
                Tab { id: discoveryTab; objectName: "DiscoveryTab"; key: "SOCIALIZING.TAB.DISCOVERY"; icon: "icons/heart"; tabItem: discovery }
                Tab { id: recentTab; objectName: "RecentPlayedToggle"; key: "SOCIALIZING.TAB.RECENT_PLAYED"; icon: "icons/clock"; tabItem: recent }
            }
            Item {
                anchors { fill: parent; topMargin: tabs.height + Theme.gap }

                BuddyListMenuPrefab { id: buddies }
                WhoViewMenuPrefab { id: whoView }
                DiscoveryMenuPrefab { id: discovery }
                RecentPlayedMenuPrefab { id: recent }
            }
        }
    }
}
