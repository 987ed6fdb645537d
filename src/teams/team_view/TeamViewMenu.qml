import QtQuick
import Tessel.App
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

TeamViewMenu {
    id: root

    component Action: TextButton { width: parent.width; height: Theme.touchSize; fontSize: Theme.bodySize }
    component Fact: Row {
        property alias icon: sign.source
        property alias label: value
        spacing: Theme.gapSmall
        Icon { id: sign; size: 24; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
        CaptionText { id: value; width: 220; height: 28; verticalAlign: Text.AlignVCenter; shrink: true }
    }
    component SortTab: TabToggle { width: (sorts.width - 4 * sorts.spacing) / 5; height: 44; fontSize: 17 }

    objectName: "TeamView"
    backButtons: [frame.backButton]
    isBackMenuSetable: true
    logo: crest
    teamNameText: name
    teamDescriptionText: description
    teamIdText: idText
    teamTypeText: kind.label
    requiredLevelText: level.label
    memberCountInfoLocal: count.label
    infinityScrollView: members
    teamJoinRequestsPopover: requests
    memberOptionsPopover: options
    chipsAidTooltip: aidNote
    chipsAidToggle: aidToggle
    joinRequestsBadge: requestsBadge
    chatBadge: unread
    onlineStatusSortObject: activeSort
    timedEventItems: [cupTime]
    uiUpdater: UIUpdaterByState { states: [content, empty, waiting, levelNote, linkNote, unanswered]; waitingState: 2; unansweredState: 5 }
    retryButton: unanswered.button
    stateByViewType: StateBy {
        ItemsBy { state: "LEADER"; items: [editButton, requestsButton, leaveButton, chatButton, eventsButton] }
        ItemsBy { state: "COLEADER"; items: [requestsButton, leaveButton, chatButton, eventsButton] }
        ItemsBy { state: "MEMBER"; items: [leaveButton, chatButton, eventsButton] }
        ItemsBy { state: "NOT_MEMBER"; items: [joinButton] }
    }
    roleRelatedWindows: StateBy {
        ItemsBy { state: "LEADER"; items: [leaderMark] }
        ItemsBy { state: "CO_LEADER"; items: [coLeaderMark] }
        ItemsBy { state: "MEMBER" }
    }
    editTeamMenu: edit
    infoPanel: info
    chatButton: chatButton
    joinRequestsButton: requestsButton
    requestJoinButton: joinButton
    missionsButton: missions
    editTeamButton: editButton
    otherTeamsButton: otherTeams
    infoButton: infoIcon
    leaveTeamButton: leaveButton
    teamEventsButton: eventsButton
    leaveTeamInfoBoxImage: "icons/exit"
    levelBarrierLocal: levelNote.label
    requestJoinBtnText: joinButton.label

    ScreenFrame {
        id: frame

        titleKey: "TEAM_VIEW.TITLE"
        backdropSource: "room/backdrop_walnut"
        trailing: [
            IconButton { id: infoIcon; objectName: "TeamInfo"; icon: "icons/info"; key: "TEAM_LIST.INFO"; tone: "walnut" },
            IconButton { id: missions; objectName: "TeamMissions"; icon: "icons/mission"; key: "LOBBY.MISSIONS"; tone: "walnut" },
            TextButton { id: otherTeams; objectName: "OtherTeams"; width: 200; height: Theme.touchSize; key: "TEAM_VIEW.OTHER_TEAMS"; icon: "icons/list"; tone: "walnut"; fontSize: Theme.bodySize }
        ]

        Item {
            id: content

            anchors.fill: parent
            visible: false

            Panel {
                id: header

                width: 300
                height: parent.height
                variant: "walnut"

                TeamPhotoPrefab { id: crest; objectName: "Crest"; x: 18; y: 18; size: 96; opensTeam: false }
                Icon { id: leaderMark; anchors { right: crest.right; top: crest.top; margins: -6 } size: 32; source: "icons/crown"; color: Theme.brass; visible: false }
                Icon { id: coLeaderMark; anchors { right: crest.right; top: crest.top; margins: -6 } size: 30; source: "icons/star"; color: Theme.silver; visible: false }
                Column {
                    x: 128
                    y: 20
                    width: parent.width - x - 14
                    spacing: 2

                    HeadingText { id: name; objectName: "TeamName"; width: parent.width; height: 36; fontSize: Theme.headingSize; color: Theme.textGold }
                    CaptionText { id: idText; width: parent.width; key: "TEAM.TEAM_ID"; color: Theme.textMuted }
                    Fact { id: count; icon: "icons/team"; label.key: "TEAM_VIEW.MEMBER_COUNT" }
                }
                CaptionText { id: description; objectName: "TeamDescription"; x: 18; y: 126; width: parent.width - 36; height: 66; wrap: true; maxLines: 3; shrink: true }
                Column {
                    x: 18
                    y: 198
                    spacing: 4

                    Fact { id: kind; icon: root.isPrivateTeam ? "icons/lock" : "icons/unlock" }
                    Row {
                        spacing: Theme.gapSmall
                        LevelMark { id: level; size: 28 }
                        CaptionText { height: 28; verticalAlign: Text.AlignVCenter; key: "TEAM_VIEW.REQUIRED_LEVEL" }
                    }
                    Row {
                        spacing: Theme.gapSmall
                        Icon { size: 24; source: "icons/clock"; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
                        TimedEventItem { id: cupTime; countDownText: cupClock }
                        CaptionText { id: cupClock; width: 220; height: 28; verticalAlign: Text.AlignVCenter; shrink: true; color: Theme.textGold }
                    }
                }
                Column {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
                    spacing: Theme.gapSmall

                    Action { id: joinButton; objectName: "Join"; key: "TEAM.INFO_PANEL_BUTTONS.JOIN"; icon: "icons/add_buddy"; tone: "green"; visible: false }
                    Action {
                        id: chatButton
                        objectName: "TeamChat"
                        key: "TEAM_VIEW.CHAT"
                        icon: "icons/chat"
                        tone: "turquoise"
                        visible: false
                        UIBadgePrefab { id: unread; objectName: "ChatUnread"; counted: false; x: parent.width - 22; y: -6 }
                    }
                    Action { id: eventsButton; objectName: "TeamEvents"; key: "TEAM_VIEW.EVENTS"; icon: "icons/trophy"; tone: "plum"; visible: false }
                    Row {
                        width: parent.width
                        spacing: Theme.gapSmall
                        TextButton { id: editButton; objectName: "EditTeam"; width: (parent.width - parent.spacing) / 2; height: Theme.touchSize; key: "TEAM_VIEW.EDIT"; icon: "icons/edit"; visible: false; fontSize: Theme.bodySize }
                        TextButton { id: leaveButton; objectName: "LeaveTeam"; width: editButton.visible ? (parent.width - parent.spacing) / 2 : parent.width; height: Theme.touchSize; key: "TEAM_VIEW.LEAVE"; icon: "icons/exit"; tone: "coral"; visible: false; fontSize: Theme.bodySize }
                    }
                }
            }
            Item {
                anchors { fill: parent; leftMargin: header.width + Theme.gap }

                Row {
                    id: sorts

                    width: parent.width - (requestsButton.visible ? requestsButton.width + Theme.gapSmall : 0)
                    spacing: 4

                    UIToggleGroupControl {
                        Row {
                            spacing: sorts.spacing
                            SortTab { id: cupSort; objectName: "SortCups"; key: "TEAM_VIEW.SORT.CUPS"; icon: "items/cup" }
                            SortTab { id: roleSort; objectName: "SortRole"; key: "TEAM_VIEW.SORT.ROLE"; icon: "icons/crown" }
                            SortTab { id: activeSort; objectName: "SortActive"; key: "TEAM_VIEW.SORT.ACTIVE"; icon: "icons/clock" }
                            SortTab { id: aidSort; objectName: "SortAid"; key: "TEAM_VIEW.SORT.AID"; icon: "items/chip" }
                            SortTab { id: levelSort; objectName: "SortLevel"; key: "TEAM_VIEW.SORT.LEVEL"; icon: "items/level" }
                        }
                    }
                }
                TeamMemberOrderItem { teamViewMenu: root; orderType: "EVENT_EARNING"; toggle: cupSort }
                TeamMemberOrderItem { teamViewMenu: root; orderType: "MEMBER_INFO"; toggle: roleSort }
                TeamMemberOrderItem { teamViewMenu: root; orderType: "ACTIVENESS"; toggle: activeSort }
                TeamMemberOrderItem { teamViewMenu: root; orderType: "CHIP_AID"; toggle: aidSort }
                TeamMemberOrderItem { teamViewMenu: root; orderType: "LEVEL"; toggle: levelSort }
                IconButton {
                    id: requestsButton
                    objectName: "JoinRequests"
                    anchors.right: parent.right
                    y: -6
                    visible: false
                    icon: "icons/add_buddy"
                    key: "TEAM_VIEW.JOIN_REQUESTS"
                    tone: "green"
                    UIBadgePrefab { id: requestsBadge; objectName: "RequestsBadge"; x: parent.width - 18; y: -6 }
                }
                Inset {
                    anchors { fill: parent; topMargin: 52 }

                    ListPane {
                        id: members
                        objectName: "Members"
                        anchors { fill: parent; margins: Theme.gapSmall }
                        rowTemplate: Component { TeamMemberItemPrefab {} }
                        rowSize: 84
                        spacing: 6
                    }
                }
                Toggle {
                    id: aidToggle
                    objectName: "AidInfo"
                    anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
                    width: 44
                    height: 44
                    Accessible.role: Accessible.Button
                    Accessible.name: aidCaption.text
                    ButtonFace { anchors.fill: parent; tone: "walnut"; pressed: aidToggle.isOn; Icon { anchors.centerIn: parent; size: 26; source: "icons/help" } }
                    LocalizationText { id: aidCaption; visible: false; key: "TEAM_VIEW.AID_INFO" }
                }
                Panel {
                    id: aidNote
                    anchors { right: aidToggle.left; bottom: aidToggle.bottom; rightMargin: Theme.gapSmall }
                    width: 380
                    height: 96
                    visible: false
                    variant: "paper"
                    BodyText { anchors { fill: parent; margins: Theme.gapSmall } key: "TEAM_VIEW.AID_INFO"; wrap: true; shrink: true; color: Theme.ink }
                }
            }
        }
        Spinner { id: waiting; anchors.centerIn: parent; visible: false }
        UnansweredNote { id: unanswered; objectName: "Unanswered"; anchors.centerIn: parent; key: "TEAM_VIEW.NO_ANSWER" }
        EmptyNote { id: empty; anchors.centerIn: parent; visible: false; key: "TEAM_VIEW.EMPTY"; icon: "icons/team" }
        EmptyNote { id: levelNote; objectName: "LevelNote"; anchors.centerIn: parent; visible: false; key: "TEAM_VIEW.LEVEL_NOT_ENOUGH"; icon: "items/lock" }
        EmptyNote { id: linkNote; objectName: "LinkNote"; anchors.centerIn: parent; visible: false; key: "TEAM_VIEW.LINK_ACCOUNT"; icon: "icons/link" }
    }
    MemberOptionsPopoverPrefab { id: options }
    TeamJoinRequestsPopoverPrefab { id: requests }
    TeamInfoPanel { id: info; titleKey: "TEAM_VIEW.INFO_TITLE"; messageKey: "TEAM_VIEW.INFO_TEXT" }
    CreateTeamMenuPrefab { id: edit }
}
