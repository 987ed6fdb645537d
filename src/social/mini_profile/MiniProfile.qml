import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social
import Tessel.Store

MiniProfile {
    objectName: "MiniProfile"
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, frame.dimmer]
    tabManager: tabs

    PopupFrame {
        id: frame

        titleKey: "MINI_PROFILE.TITLE"
        panelWidth: 880
        panelHeight: 600
        padding: Theme.gap

        UITabManagerPrefab {
            id: tabs

            width: 184
            vertical: true

            UITabArgPrefab { objectName: "InfoTab"; key: "MINI_PROFILE.TAB.INFO"; icon: "icons/profile"; tabItem: info }
            UITabArgPrefab { objectName: "AvatarTab"; key: "MINI_PROFILE.TAB.AVATAR"; icon: "icons/camera"; tabItem: avatars }
            UITabArgPrefab { objectName: "MessageTab"; key: "MINI_PROFILE.TAB.MESSAGE"; icon: "icons/mail"; tabItem: messages }
            UITabArgPrefab { objectName: "ReportTab"; key: "MINI_PROFILE.TAB.REPORT"; icon: "icons/block"; tabItem: report }
            UITabArgPrefab { objectName: "FeaturesTab"; key: "MINI_PROFILE.TAB.FEATURES"; icon: "icons/crown"; tabItem: features }
        }
        Picture { anchors.bottom: parent.bottom; width: tabs.width; height: width; source: "gifts/tea"; opacity: 0.25; scale: 0.7 }
        Item {
            anchors { fill: parent; leftMargin: tabs.width + Theme.gap }

            InfoTabPrefab { id: info; offer: exchange }
            AvatarTabPrefab { id: avatars; exchangePopover: exchange }
            BuddyMessagingTabPrefab { id: messages; offer: exchange }
            BlockAndReportTabPrefab { id: report }
            PremiumFeaturesTabPrefab { id: features; exchangePopover: exchange }
        }
    }
    ExchangePopoverPrefab { id: exchange }
}
