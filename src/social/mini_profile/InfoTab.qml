import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social
import Tessel.Store

InfoTab {
    id: root

    required property ExchangePopover offer

    component TeamAction: TextButton {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 190
        height: Theme.touchSize
        fontSize: Theme.bodySize
    }

    objectName: "Info"
    anchors.fill: parent
    profileBuddyOperations: buddyButton
    profileInfoHelper: helper
    titleUpdater: UIUpdaterByState { states: [strangerTitle, knownTitle] }
    uiUpdater: UIUpdaterByState { states: [waiting, card, unanswered]; unansweredState: 2 }
    cupInfoTooltip: cupNote
    iapButton: store
    chipButton: chips
    moneyButton: money
    statsButton: stats
    copyButton: copy
    retryButton: unanswered.button
    teamButton: viewTeam
    joinTeamButton: joinTeam
    inviteTeamButton: invite
    cupButton: cups

    ProfileInfoHelper {
        id: helper

        nameText: name
        photo: portrait
        age: years.label
        gamesPlayed: games.label
        location: town.label
        levelText: level.label
        chipTexts: [chips.label]
        tesselMoney: money.label
        tesselId: number
        horoscope: zodiac.label
        horoscopeImg: zodiac.picture
        cup: cupCount
        cupIcon: cupSign
        teamPhoto: teamLogo
        teamNameText: teamName
        teamRoleText: teamRole
        imageGroup: UIImageGroup { UIImageElement { image: titleSign; graphic: ["icons/home", "icons/profile"] } }
        teamInfoStates: StateBy {
            ItemsBy { state: "ShowTeam"; items: [membership, viewTeam] }
            ItemsBy { state: "JoinTeam"; items: [joinTeam] }
            ItemsBy { state: "InviteTeam"; items: [invite] }
            ItemsBy { state: "AlreadyInvited"; items: [invited] }
            ItemsBy { state: "NoTeam" }
        }
    }

    Spinner { id: waiting; objectName: "Waiting"; anchors.centerIn: parent }
    UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "MINI_PROFILE.NO_ANSWER" }
    Item {
        id: card

        anchors.fill: parent
        visible: false

        PhotoPrefab { id: portrait; x: 4; y: 4; size: 144; opensProfile: false }
        LevelMark { id: level; size: 52 }
        Item {
            anchors { fill: parent; leftMargin: 168 }

            Icon { id: titleSign; size: 22; color: Theme.textMuted }
            CaptionText { id: strangerTitle; x: 28; key: "MINI_PROFILE.STRANGER" }
            CaptionText { id: knownTitle; x: 28; key: "MINI_PROFILE.KNOWN" }
            HeadingText { id: name; objectName: "Name"; y: 24; width: parent.width - 60; height: 40; fontSize: Theme.titleSize }
            CaptionText { id: number; objectName: "Number"; y: 66; color: Theme.textGold }
            IconButton { id: copy; objectName: "Copy"; anchors.right: parent.right; y: 32; icon: "icons/copy"; key: "MINI_PROFILE.COPY_ID" }
            ProfileBuddyHelperPrefab { id: buddyButton; y: 98; exchangePopover: root.offer }
            TextButton {
                id: stats

                objectName: "Statistics"
                anchors { left: buddyButton.right; right: parent.right; leftMargin: Theme.gapSmall; top: buddyButton.top }
                height: Theme.touchSize
                fontSize: Theme.bodySize
                icon: "icons/statistics"
                key: "MINI_PROFILE.STATISTICS"
                tone: "walnut"
            }
        }

        Row {
            y: 168
            spacing: Theme.gapSmall

            AmountPill { id: chips; objectName: "Chips"; width: card.width * 0.42; plus: root.isOwnProfile }
            AmountPill { id: money; objectName: "Money"; width: card.width * 0.29; icon: "items/money"; plus: root.isOwnProfile }
            TextButton {
                id: store

                objectName: "Store"
                width: card.width * 0.29 - 2 * Theme.gapSmall
                height: Theme.touchSize
                fontSize: Theme.bodySize
                icon: "icons/store"
                key: "MINI_PROFILE.STORE"
            }
        }
        Grid {
            id: facts

            readonly property real cell: (card.width - spacing) / 2

            y: 238
            columns: 2
            spacing: Theme.gapSmall

            ProfileFact { id: games; objectName: "Games"; width: facts.cell; icon: "icons/cards"; key: "MINI_PROFILE.GAMES_PLAYED" }
            ProfileFact { id: years; objectName: "Age"; width: facts.cell; icon: "icons/calendar"; key: "MINI_PROFILE.AGE" }
            ProfileFact { id: town; objectName: "Location"; width: facts.cell; icon: "icons/location"; key: "MINI_PROFILE.LOCATION" }
            ProfileFact { id: zodiac; objectName: "Horoscope"; width: facts.cell; iconColor: "white"; key: "MINI_PROFILE.HOROSCOPE" }
        }

        Panel {
            objectName: "Team"
            anchors { left: parent.left; right: parent.right; top: facts.bottom; bottom: parent.bottom; topMargin: 12 }
            variant: "walnut"

            Item {
                anchors.fill: parent
                visible: !membership.visible

                Icon { x: 18; anchors.verticalCenter: parent.verticalCenter; size: 52; source: "icons/team"; opacity: 0.5 }
                BodyText { x: 90; width: 210; height: parent.height; key: "MINI_PROFILE.NO_TEAM"; color: Theme.textMuted; shrink: true }
            }
            Item {
                id: membership

                anchors.fill: parent

                TeamPhotoPrefab { id: teamLogo; x: 12; anchors.verticalCenter: parent.verticalCenter; size: 66; opensTeam: false }
                BodyText { id: teamName; x: 90; y: parent.height / 2 - 28; width: 210; height: 30; bold: true }
                CaptionText { id: teamRole; x: 90; y: parent.height / 2 + 2; width: 210 }
            }
            Button {
                id: cups

                objectName: "Cups"
                x: 308
                width: 128
                height: parent.height
                Accessible.role: Accessible.Button
                Accessible.name: cupCount.text

                AdaptiveIconPrefab { id: cupSign; anchors.verticalCenter: parent.verticalCenter; size: 44 }
                BodyText { id: cupCount; x: 50; width: 78; height: parent.height; color: Theme.textGold; shrink: true }
                UITooltipPrefab { id: cupNote; x: 22; y: 20; key: "MINI_PROFILE.CUP_INFO" }
            }
            TeamAction { id: viewTeam; objectName: "ViewTeam"; key: "MINI_PROFILE.VIEW_TEAM"; tone: "turquoise" }
            TeamAction { id: joinTeam; objectName: "JoinTeam"; key: "MINI_PROFILE.JOIN_TEAM"; tone: "green" }
            TeamAction { id: invite; objectName: "InviteToTeam"; key: "MINI_PROFILE.INVITE_TO_TEAM"; tone: "green" }
            TeamAction { id: invited; objectName: "Invited"; key: "MINI_PROFILE.INVITED"; interactable: false }
        }
    }
}
