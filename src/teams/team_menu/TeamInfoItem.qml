import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

TeamInfoItem {
    id: root

    objectName: "Team"
    teamLogo: logo
    teamNameTxt: name
    teamDescTxt: description
    memberCountTxt: members
    requiredLevelTxt: level.label
    teamTypeText: kind
    inviterText: inviter
    itemState: StateBy {
        ItemsBy { state: "Regular"; items: [view, description] }
        ItemsBy { state: "Invitation"; items: [accept, decline, inviter, invitationMark] }
    }
    viewTeamButton: view
    acceptButton: accept
    declineButton: decline

    RowPanel { anchors.fill: parent; highlighted: invitationMark.visible }
    TeamPhotoPrefab { id: logo; objectName: "Logo"; x: 12; anchors.verticalCenter: parent.verticalCenter; size: 84 }
    Icon { id: invitationMark; anchors { left: logo.left; top: logo.top } size: 30; source: "icons/mail"; color: Theme.textGold; visible: false }
    Item {
        id: texts

        anchors { left: logo.right; leftMargin: Theme.gap; right: facts.left; rightMargin: Theme.gapSmall; top: parent.top; bottom: parent.bottom }

        HeadingText { id: name; objectName: "Name"; y: 12; width: parent.width; height: 34; fontSize: Theme.headingSize }
        CaptionText { id: description; y: 50; width: parent.width; height: 48; wrap: true; maxLines: 2; color: Theme.textMuted }
        CaptionText { id: inviter; y: 54; width: parent.width; height: 40; key: "TEAM_LIST.INVITED_BY"; color: Theme.textGold; visible: false; shrink: true }
    }
    Column {
        id: facts

        anchors { right: actions.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 150
        spacing: 4

        Row {
            spacing: 6
            Icon { size: 26; source: "icons/team"; color: Theme.textGold }
            BodyText { id: members; objectName: "Members"; width: 110; height: 26; verticalAlign: Text.AlignVCenter }
        }
        Row {
            spacing: 6
            LevelMark { id: level; size: 28 }
            CaptionText { id: kind; width: 110; height: 28; verticalAlign: Text.AlignVCenter; shrink: true }
        }
    }
    Item {
        id: actions

        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 168
        height: Theme.touchSize

        TextButton { id: view; objectName: "View"; anchors.fill: parent; key: "TEAM_LIST.VIEW"; tone: "turquoise"; fontSize: Theme.bodySize }
        IconButton { id: accept; objectName: "Accept"; anchors.left: parent.left; visible: false; icon: "icons/check"; key: "TEAM_LIST.ACCEPT"; tone: "green" }
        IconButton { id: decline; objectName: "Decline"; anchors.right: parent.right; visible: false; icon: "icons/close"; key: "TEAM_LIST.DECLINE"; tone: "coral" }
    }
}
