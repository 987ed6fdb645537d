import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

WhoViewItem {
    id: root

    objectName: "Viewer"
    width: parent ? parent.width : 600
    height: 76
    deleteToggle: remove
    photo: picture
    nameText: name
    badge: fresh
    badgeText: freshText
    dateTexts: [date]
    buddyActionStates: UIUpdaterByState { states: [join, busy, busy, busy, busy, busy, busy] }
    buddyStates: UIUpdaterByState { states: [null, online, offline] }
    actionStates: UIUpdaterByState { states: [buddyActions, stranger, null] }
    messageBtn: message
    joinGameBtn: join
    countText: times
    goProfileBtn: profile

    RowPanel { anchors.fill: parent; highlighted: fresh.visible }
    CheckToggle { id: remove; objectName: "DeleteToggle"; x: 6; anchors.verticalCenter: parent.verticalCenter; visible: false; round: true }
    Item {
        id: person

        anchors { left: remove.visible ? remove.right : parent.left; leftMargin: 8; top: parent.top; bottom: parent.bottom }
        width: 64

        PhotoPrefab { id: picture; anchors.centerIn: parent; size: 60 }
        Plate { id: online; x: 2; y: 50; width: 16; height: 16; radius: 8; visible: false; color: Theme.positive; edgeWidth: 2; edgeColor: Theme.feltDark }
        Plate { id: offline; x: 2; y: 50; width: 16; height: 16; radius: 8; visible: false; color: Theme.inkMuted; edgeWidth: 2; edgeColor: Theme.feltDark }
    }
    Row {
        anchors { left: person.right; leftMargin: 10 }
        y: 8
        spacing: 6

        BodyText { id: name; objectName: "Name"; width: Math.min(implicitWidth, root.width - person.width - 380); height: 28; maxLines: 1; shrink: true }
        UIBadgePrefab { id: fresh; counted: false; anchors.verticalCenter: parent.verticalCenter }
        CaptionText { id: freshText; objectName: "Badge"; visible: fresh.visible; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        anchors { left: person.right; leftMargin: 10 }
        y: 42
        spacing: 8

        Icon { size: 20; source: "icons/eye"; color: Theme.textMuted }
        CaptionText { id: times; objectName: "Count"; color: Theme.textGold }
        // Keeps the count of views apart from the number that starts the time.
        CaptionText { text: "·"; color: Theme.textMuted; visible: date.text !== "" }
        CaptionText { id: date; color: Theme.textMuted }
    }
    Row {
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: Theme.gapSmall

        Item {
            id: buddyActions

            width: 120
            height: Theme.touchSize
            visible: false

            IconButton { id: message; objectName: "Message"; icon: "icons/chat"; key: "SOCIALIZING.MESSAGE"; tone: "turquoise" }
            IconButton { id: join; objectName: "Join"; x: 64; icon: "icons/seat"; key: "SOCIALIZING.JOIN"; tone: "green"; visible: false }
            Item { id: busy; visible: false }
        }
        Item { id: stranger; width: 1; height: 1; visible: false }
        TextButton { id: profile; objectName: "Profile"; width: 150; height: Theme.touchSize; key: "SOCIALIZING.PROFILE"; icon: "icons/profile"; tone: "brass"; fontSize: Theme.bodySize }
    }
}
