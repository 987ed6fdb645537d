import QtQuick
import Tessel.App
import Tessel.Scene
import Tessel.Ui
import Tessel.Teams

TeamMemberItem {
    id: root

    objectName: isMyself ? "MyMember" : "Member"
    photo: portrait
    teamCupIcon: cup
    roleImage: crown
    nameText: name
    roleText: role
    chipAidText: aid
    levelText: level.label
    collectedCupText: cups
    offlineText: offline
    editButton: edit
    editButtonRect: edit
    onlineStatesObject: presence
    onlineStates: UIUpdaterByState { states: [online, offline] }
    rolePanel: roleArea
    editButtonShowConditions: [
        MemberEditionCondition {
            viewType: "LEADER"
            conditions: StateBy {
                ItemsBy { state: "CO_LEADER"; items: [edit] }
                ItemsBy { state: "MEMBER"; items: [edit] }
            }
        },
        MemberEditionCondition {
            viewType: "COLEADER"
            conditions: StateBy { ItemsBy { state: "MEMBER"; items: [edit] } }
        }
    ]

    RowPanel { anchors.fill: parent; highlighted: root.isMyself }
    PhotoPrefab { id: portrait; objectName: "Photo"; x: 10; anchors.verticalCenter: parent.verticalCenter; size: 62 }
    LevelMark { id: level; anchors { left: portrait.right; leftMargin: -14; bottom: portrait.bottom; bottomMargin: -4 } size: 30 }
    Item {
        anchors { left: portrait.right; leftMargin: 22; right: stats.left; top: parent.top; bottom: parent.bottom }

        Icon { id: crown; y: 12; size: 26; source: "icons/crown"; color: Theme.brass; visible: false }
        Item {
            id: roleArea
            width: parent.width - x
            height: parent.height

            HeadingText { id: name; objectName: "Name"; y: 10; width: parent.width; height: 30; fontSize: Theme.bodySize; bold: true }
            // The role makes its letters smaller before it pushes the presence out of the line.
            CaptionText {
                id: role
                objectName: "Role"
                y: 42
                width: Math.min(implicitWidth, Math.max(parent.width * 0.4, parent.width - Theme.gap - Theme.gapSmall - presence.wanted))
                color: Theme.textGold
                shrink: true
            }
        }
        Item {
            id: presence

            readonly property real wanted: online.visible ? online.implicitWidth : offline.implicitWidth

            objectName: "Presence"
            x: roleArea.x + role.width + Theme.gap
            y: 44
            width: parent.width - x - Theme.gapSmall
            height: 24
            clip: true
            Row {
                id: online
                spacing: 6
                Plate { width: 12; height: 12; radius: 6; color: Theme.positive; anchors.verticalCenter: parent.verticalCenter }
                CaptionText { objectName: "Online"; key: "TEAM_VIEW.ONLINE"; color: Theme.positive }
            }
            CaptionText { id: offline; width: parent.width; key: "PLAIN.AGO"; color: Theme.textMuted; shrink: true; visible: false }
        }
    }
    Row {
        id: stats

        anchors { right: edit.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        Row {
            spacing: 4
            Icon { size: 28; source: "items/chip"; anchors.verticalCenter: parent.verticalCenter }
            BodyText { id: aid; objectName: "Aid"; width: 72; height: 30; verticalAlign: Text.AlignVCenter; shrink: true }
        }
        Row {
            spacing: 4
            AdaptiveIconPrefab { id: cup; size: 30; anchors.verticalCenter: parent.verticalCenter }
            BodyText { id: cups; objectName: "Cups"; width: 56; height: 30; verticalAlign: Text.AlignVCenter; color: Theme.textGold; shrink: true }
        }
    }
    Toggle {
        id: edit

        objectName: "EditMember"
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: Theme.touchSize
        height: Theme.touchSize
        visible: false
        Accessible.role: Accessible.Button
        Accessible.name: editCaption.text

        ButtonFace { anchors.fill: parent; tone: "walnut"; pressed: edit.pressed || edit.isOn; Icon { anchors.centerIn: parent; size: 28; source: "icons/more" } }
        LocalizationText { id: editCaption; visible: false; key: "TEAM_VIEW.MEMBER_OPTIONS" }
    }
}
