import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Store
import Tessel.Social

StatisticsMenu {
    id: root

    objectName: "Statistics"
    isPopup: true
    coverPanel: frame.panel
    backButtons: [frame.closeButton, frame.dimmer]
    mainUIUpdater: UIUpdaterByState { states: [loading, table, null, unanswered]; unansweredState: 3 }
    retryButton: unanswered.button
    otherProfileUIUpdater: UIUpdaterByState { states: [choose, theirHeader, linkNote, picker] }
    myProfile: myHelper
    otherProfile: otherHelper
    statisticItems: [played, won, rate, jackpot, rank, biggest, favorite, daily, lastGames, team, cup]
    buddySelection: picker
    profileBuddyOperations: buddyButton
    otherUserDropDownImg: arrow
    otherUserName: otherName
    otherUserHeaderBtn: otherHeader
    storeChipBtn: chipStore
    storeTesselMoneyBtn: moneyStore
    profileStoreBtn: profileStore

    ProfileInfoHelper { id: myHelper; nameText: myName; photo: myPhoto; useTesselId: false; useHoroscope: false }
    ProfileInfoHelper { id: otherHelper; nameText: otherName; photo: otherPhoto; useTesselId: false; useHoroscope: false }

    PopupFrame {
        id: frame

        titleKey: "STATISTICS.TITLE"
        panelWidth: 900
        panelHeight: 610

        Item {
            id: header

            width: parent.width
            height: 64

            PhotoPrefab { id: myPhoto; size: 60 }
            BodyText { id: myName; objectName: "MyName"; x: 70; width: parent.width * 0.35 - 70; height: parent.height; verticalAlign: Text.AlignVCenter; bold: true; maxLines: 1; shrink: true }
            Button {
                id: otherHeader

                objectName: "OtherHeader"
                x: parent.width * 0.55
                width: parent.width * 0.45
                height: parent.height
                Accessible.role: Accessible.Button
                Accessible.name: otherName.text

                Item {
                    id: theirHeader

                    anchors.fill: parent
                    visible: false

                    PhotoPrefab { id: otherPhoto; anchors.right: parent.right; size: 60 }
                }
                BodyText { id: otherName; objectName: "OtherName"; anchors { right: parent.right; rightMargin: 70 } width: parent.width - 100; height: parent.height; verticalAlign: Text.AlignVCenter; align: Text.AlignRight; bold: true; maxLines: 1; shrink: true; visible: theirHeader.visible }
                Item {
                    id: choose

                    anchors.fill: parent
                    visible: false

                    TextButton { anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 260; height: Theme.touchSize; key: "STATISTICS.TAP_TO_CHOOSE"; icon: "icons/buddy"; tone: "turquoise"; fontSize: Theme.bodySize; interactable: false }
                }
                CaptionText { id: linkNote; objectName: "LinkAccount"; anchors.fill: parent; key: "STATISTICS.LINK_ACCOUNT"; align: Text.AlignRight; verticalAlign: Text.AlignVCenter; wrap: true; shrink: true; visible: false }
                Icon { id: arrow; anchors { left: parent.left; verticalCenter: parent.verticalCenter } size: 28; source: "icons/down"; color: Theme.textGold; rotation: picker.visible ? 180 : 0 }
            }
        }
        // The pick list drops from the other header, as wide as it and as tall as its rows.
        BuddySelectionPopoverPrefab {
            id: picker
            anchors { top: header.bottom; topMargin: 4; right: parent.right }
            width: otherHeader.width
            height: Math.min(naturalHeight, parent.height - header.height - Theme.touchSize - Theme.gapSmall - 8)
            visible: false
            z: 2
        }
        ProfileBuddyHelperPrefab { id: buddyButton; anchors { top: header.bottom; topMargin: 4; right: parent.right } width: 240; height: 48; visible: theirHeader.visible; exchangePopover: offer }
        Item {
            anchors { fill: parent; topMargin: header.height + 56; bottomMargin: Theme.touchSize + Theme.gapSmall }

            Spinner { id: loading; objectName: "Loading"; anchors.centerIn: parent; visible: false }
            UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "STATISTICS.NO_ANSWER" }
            ScrollPane {
                id: table

                anchors.fill: parent
                visible: false

                Column {
                    width: table.width
                    spacing: 4

                    StatisticItemPrefab { id: played; field: "GAMES_PLAYED"; key: "STATISTICS.GAMES_PLAYED"; icon: "icons/cards" }
                    StatisticItemPrefab { id: won; field: "GAMES_WON"; key: "STATISTICS.GAMES_WON"; icon: "icons/trophy" }
                    StatisticItemPrefab { id: rate; field: "WIN_RATE"; key: "STATISTICS.WIN_RATE"; icon: "icons/statistics" }
                    StatisticItemPrefab { id: jackpot; field: "TOTAL_JACKPOT"; key: "STATISTICS.TOTAL_JACKPOT"; icon: "icons/crown" }
                    StatisticItemPrefab { id: rank; field: "TODAYS_RANK"; key: "STATISTICS.TODAYS_RANK"; icon: "icons/leaderboard" }
                    StatisticItemPrefab { id: biggest; field: "BIGGEST_AMOUNT"; key: "STATISTICS.BIGGEST_AMOUNT"; icon: "items/chip" }
                    StatisticItemPrefab { id: favorite; field: "FAVORITE_GAME"; key: "STATISTICS.FAVORITE_GAME"; icon: "icons/heart" }
                    StatisticItemPrefab { id: daily; field: "DAILY_CHIP_BALANCE"; key: "STATISTICS.DAILY_CHIP_BALANCE"; icon: "icons/calendar" }
                    StatisticItemPrefab { id: lastGames; field: "LAST_GAMES"; key: "STATISTICS.LAST_GAMES"; icon: "icons/clock" }
                    StatisticItemPrefab { id: team; field: "TEAM"; key: "STATISTICS.TEAM"; icon: "icons/team" }
                    StatisticItemPrefab { id: cup; field: "CUP"; key: "STATISTICS.CUP"; icon: "items/cup" }
                }
            }
        }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap

            TextButton { id: chipStore; objectName: "ChipStore"; width: 200; height: Theme.touchSize; key: "STATISTICS.STORE_CHIP"; icon: "items/chip"; tone: "green"; fontSize: Theme.bodySize }
            TextButton { id: moneyStore; objectName: "MoneyStore"; width: Math.max(200, implicitWidth); height: Theme.touchSize; key: "STATISTICS.STORE_MONEY"; icon: "icons/tessel"; tone: "turquoise"; fontSize: Theme.bodySize }
            TextButton { id: profileStore; objectName: "ProfileStore"; width: 200; height: Theme.touchSize; key: "STATISTICS.STORE_PROFILE"; icon: "icons/store"; tone: "brass"; fontSize: Theme.bodySize }
        }
    }
    ExchangePopoverPrefab { id: offer }
}
