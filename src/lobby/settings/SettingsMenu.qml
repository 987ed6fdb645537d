import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby
import Tessel.Social

SettingsMenu {
    component Section: HeadingText { width: parent.width; height: 48; fontSize: 23; color: Theme.textGold; verticalAlign: Text.AlignBottom }
    component Setting: SettingsToggleItemPrefab { width: parent.width }
    component Action: TextButton { width: (parent.width - Theme.gapSmall) / 2; height: Theme.touchSize; fontSize: 20; tone: "plain" }

    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton]
    settingsHelper: switches
    scrolRect: scroll
    pushBuddyMessageToggle: messagePush.toggle
    versionText: version
    userIdText: userId
    freezoneTag: priority
    guestLinkedObj: linked
    facebookLinkBtnTrans: facebook
    gpgsLinkBtnTrans: google
    supportButton: support
    faqButton: faq
    privacyButton: privacy
    termsButton: terms
    logoutButton: logout
    deleteUserButton: deleteUser

    PopupFrame {
        id: frame
        titleKey: "LOBBY.SETTINGS"
        panelWidth: 960
        panelHeight: 608
        padding: 20

        Inset { anchors { fill: switches; leftMargin: -4; rightMargin: -12 } }
        SettingsMenuHelper {
            id: switches
            width: parent.width - account.width - 32
            height: parent.height

            ScrollPane {
                id: scroll
                anchors { fill: parent; leftMargin: 12; rightMargin: 4; topMargin: 2; bottomMargin: 2 }

                Column {
                    width: scroll.width - 6

                    Section { key: "SETTINGS.LANGUAGE"; height: 40 }
                    LanguageComponentPrefab { columns: 2 }
                    Section { key: "SETTINGS.GAME"; height: 40 }
                    Setting { serverSendName: "soundSetting"; key: "SETTINGS.SOUND"; icon: "icons/sound"; offIcon: "icons/sound_off" }
                    Setting { serverSendName: "backgroundMusicSetting"; key: "SETTINGS.MUSIC"; icon: "icons/music" }
                    Setting { serverSendName: "vibrationSetting"; key: "SETTINGS.VIBRATION"; icon: "icons/vibration" }
                    Setting { serverSendName: "batterySave"; key: "SETTINGS.BATTERY_SAVE"; icon: "icons/bolt" }
                    Setting { serverSendName: "singleCardAutoplay"; key: "SETTINGS.AUTOPLAY"; icon: "icons/cards" }
                    Setting { serverSendName: "showConnectionStatus"; key: "SETTINGS.CONNECTION_STATUS"; icon: "icons/wifi" }
                    Section { key: "SETTINGS.PEOPLE" }
                    Setting { serverSendName: "showMessages"; key: "SETTINGS.MESSAGES"; icon: "icons/mail" }
                    Setting { serverSendName: "showFriendRequests"; key: "SETTINGS.FRIEND_REQUESTS"; icon: "icons/add_buddy" }
                    Setting { serverSendName: "showChallengeRequests"; key: "SETTINGS.CHALLENGES"; icon: "icons/swords" }
                    Setting { serverSendName: "showProfileViews"; key: "SETTINGS.PROFILE_VIEWS"; icon: "icons/eye"; offIcon: "icons/eye_off" }
                    Setting { serverSendName: "discoverySetting"; key: "SETTINGS.DISCOVERY"; icon: "icons/heart" }
                    Section { key: "SETTINGS.NOTIFICATIONS" }
                    Setting { serverSendName: "pushNotificationSetting"; key: "SETTINGS.PUSH.GENERAL"; icon: "icons/bell" }
                    Setting { id: messagePush; serverSendName: "pushBuddyMessage"; key: "SETTINGS.PUSH.MESSAGE"; icon: "icons/chat" }
                    Setting { serverSendName: "pushBuddyActivity"; key: "SETTINGS.PUSH.BUDDY_ACTIVITY"; icon: "icons/buddy" }
                    Setting { serverSendName: "pushAddBuddy"; key: "SETTINGS.PUSH.ADD_BUDDY"; icon: "icons/add_buddy" }
                    Setting { serverSendName: "pushSendChip"; key: "SETTINGS.PUSH.SEND_CHIP"; icon: "icons/gift" }
                    Setting { serverSendName: "pushWhoView"; key: "SETTINGS.PUSH.WHO_VIEW"; icon: "icons/eye" }
                    Setting { serverSendName: "pushDiscoveryMatch"; key: "SETTINGS.PUSH.MATCH"; icon: "icons/heart" }
                    Setting { serverSendName: "pushTeam"; key: "SETTINGS.PUSH.TEAM"; icon: "icons/team" }
                    Setting { serverSendName: "pushDailyReward"; key: "SETTINGS.PUSH.DAILY_REWARD"; icon: "icons/calendar" }
                    Setting { serverSendName: "pushFortuneWheel"; key: "SETTINGS.PUSH.WHEEL"; icon: "icons/star" }
                    Setting { serverSendName: "pushFootballBets"; key: "SETTINGS.PUSH.FOOTBALL"; icon: "icons/flag" }
                }
            }
        }
        Column {
            id: account
            anchors.right: parent.right
            width: 350
            spacing: Theme.gapSmall

            HeadingText { id: userId; objectName: "UserId"; width: parent.width; height: 36; key: "SETTINGS.USER_ID"; fontSize: 23; color: Theme.textGold; align: Text.AlignHCenter }
            Item {
                width: parent.width
                height: 52

                CaptionText { anchors.fill: parent; visible: !linked.visible; key: "SETTINGS.LINK_HINT"; wrap: true; align: Text.AlignHCenter }
                CaptionText { id: linked; anchors.fill: parent; key: "SETTINGS.LINKED"; wrap: true; align: Text.AlignHCenter; color: Theme.positive }
            }
            AccountLinkButtonPrefab { id: facebook; width: parent.width; height: 60; linkType: "FACEBOOK" }
            AccountLinkButtonPrefab { id: google; width: parent.width; height: 60; linkType: "GOOGLE" }
            Item { width: parent.width; height: 28; Divider { anchors.centerIn: parent; width: parent.width } }
            Grid {
                width: parent.width
                columns: 2
                spacing: Theme.gapSmall

                Action {
                    id: support
                    objectName: "SupportBtn"
                    key: "SETTINGS.SUPPORT"
                    icon: "icons/support"

                    Icon { id: priority; x: -8; y: -10; size: 32; source: "features/support" }
                }
                Action { id: faq; objectName: "Faq"; key: "SETTINGS.FAQ"; icon: "icons/help" }
                Action { id: privacy; objectName: "Privacy"; key: "SETTINGS.PRIVACY"; icon: "icons/shield" }
                Action { id: terms; objectName: "Terms"; key: "SETTINGS.TERMS"; icon: "icons/book" }
            }
            Row {
                // The two account actions share the row by the room their words and icons need (a button's own
                // margins aside), so that both keep the size of the buttons above.
                readonly property real needDelete: deleteUser.implicitWidth - 2 * Theme.gapSmall
                readonly property real needLogout: logout.implicitWidth - 2 * Theme.gapSmall
                readonly property real spare: width - spacing - needDelete - needLogout

                width: parent.width
                spacing: Theme.gapSmall

                Action { id: deleteUser; objectName: "DeleteAccount"; width: parent.spare >= 0 ? parent.needDelete + parent.spare / 2 : (parent.width - parent.spacing) * parent.needDelete / (parent.needDelete + parent.needLogout); key: "SETTINGS.DELETE_ACCOUNT"; icon: "icons/trash"; tone: "walnut" }
                Action { id: logout; objectName: "Logout"; width: parent.width - parent.spacing - deleteUser.width; key: "SETTINGS.LOGOUT"; icon: "icons/exit"; tone: "coral" }
            }
        }
        CaptionText { id: version; anchors { bottom: parent.bottom; horizontalCenter: account.horizontalCenter } key: "SETTINGS.VERSION" }
    }
}
