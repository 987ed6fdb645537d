import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

RecentPlayedItem {
    id: root

    objectName: "RecentPlayer"
    photo: picture
    nameText: name
    badge: none
    dateTexts: [date]
    levelText: levelMark.label
    buddyActionStates: UIUpdaterByState { states: [join, busy, busy, busy, busy, busy, busy] }
    buddyStates: UIUpdaterByState { states: [null, online, offline] }
    actionStates: UIUpdaterByState { states: [buddyActions, strangerActions, null] }
    messageBtn: message
    joinGameBtn: join
    gameTypeLocText: game
    addBuddyBtn: add
    acceptBtn: accept
    statsBtn: stats
    chipText: chips
    addBuddyStates: UIUpdaterByState { states: [add, accept] }

    RowPanel { anchors.fill: parent }
    Item {
        id: person

        x: 8
        width: 64
        height: parent.height

        PhotoPrefab { id: picture; anchors.centerIn: parent; size: 60 }
        LevelMark { id: levelMark; x: 36; y: 46; size: 30; visible: levelMark.label.text !== "" }
        Plate { id: online; x: 2; y: 50; width: 16; height: 16; radius: 8; visible: false; color: Theme.positive; edgeWidth: 2; edgeColor: Theme.feltDark }
        Plate { id: offline; x: 2; y: 50; width: 16; height: 16; radius: 8; visible: false; color: Theme.inkMuted; edgeWidth: 2; edgeColor: Theme.feltDark }
        UIBadgePrefab { id: none; visible: false }
    }
    BodyText { id: name; objectName: "Name"; anchors { left: person.right; leftMargin: 10 } y: 8; width: stats.x - x - Theme.gapSmall; height: 28; maxLines: 1 }
    Row {
        anchors { left: person.right; leftMargin: 10 }
        y: 42
        spacing: 10

        CaptionText { id: game; color: Theme.textGold }
        CaptionText { id: date; color: Theme.textMuted }
        Icon { size: 20; source: "items/chip" }
        CaptionText { id: chips; color: Theme.textGold }
    }
    IconButton { id: stats; objectName: "Statistics"; anchors { right: actions.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } icon: "icons/statistics"; key: "SOCIALIZING.STATISTICS"; tone: "plum" }
    Item {
        id: actions

        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: 170
        height: Theme.touchSize

        Item {
            id: buddyActions

            anchors.fill: parent
            visible: false

            IconButton { id: message; objectName: "Message"; anchors.right: parent.right; icon: "icons/chat"; key: "SOCIALIZING.MESSAGE"; tone: "turquoise" }
            IconButton { id: join; objectName: "Join"; anchors { right: message.left; rightMargin: Theme.gapSmall } icon: "icons/seat"; key: "SOCIALIZING.JOIN"; tone: "green"; visible: false }
            Item { id: busy; visible: false }
        }
        Item {
            id: strangerActions

            anchors.fill: parent
            visible: false

            TextButton { id: add; objectName: "AddBuddy"; anchors.fill: parent; key: "SOCIALIZING.ADD_BUDDY"; icon: "icons/add_buddy"; tone: "green"; fontSize: Theme.bodySize; visible: false }
            TextButton { id: accept; objectName: "Accept"; anchors.fill: parent; key: "SOCIALIZING.ACCEPT"; icon: "icons/check"; tone: "green"; fontSize: Theme.bodySize; visible: false }
        }
    }
}
