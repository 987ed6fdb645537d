import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

ChallengeSendItem {
    id: root

    component Action: TextButton {
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: 170
        height: Theme.touchSize
        visible: false
        fontSize: Theme.bodySize
    }

    objectName: "Person"
    nameText: name
    coinText: chips
    photo: picture
    uiUpdater: UIUpdaterByState { states: [invite, inGame, invited, push, invite] }
    userStateUpdater: UIUpdaterByState { states: [null, online, offline] }
    timerParent: cooldown
    timerAnimator: fill
    backgroundUpdater: UIImageGroup { UIImageElement { image: mark; graphic: ["icons/check", "icons/swords"] } }
    challengeButton: invite
    pushButton: push

    RowPanel { anchors.fill: parent }
    PhotoPrefab { id: picture; x: 10; anchors.verticalCenter: parent.verticalCenter; size: 56 }
    Plate { id: online; x: 52; y: 50; width: 16; height: 16; radius: 8; visible: false; color: Theme.positive; edgeWidth: 2; edgeColor: Theme.feltDark }
    Plate { id: offline; x: 52; y: 50; width: 16; height: 16; radius: 8; visible: false; color: Theme.inkMuted; edgeWidth: 2; edgeColor: Theme.feltDark }
    BodyText { id: name; objectName: "Name"; x: 80; y: 8; width: cooldown.x - x - Theme.gapSmall; height: 28; shrink: true; maxLines: 1 }
    Row {
        x: name.x
        y: 40
        spacing: 6

        Icon { size: 22; source: "items/chip" }
        CaptionText { id: chips; color: Theme.textGold }
    }
    Item {
        id: cooldown

        anchors { right: invite.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40

        Icon { id: mark; anchors.centerIn: parent; size: 30; source: "icons/swords"; color: Theme.textGold }
        Groove { id: bar; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 6 }
        ClipAnimator {
            id: fill
            Clip { name: "fillTimer"; seconds: 1; Track { target: bar; name: "fraction"; values: [1, 0] } }
        }
    }
    Action { id: invite; objectName: "Invite"; key: "CHALLENGE.SEND.INVITE"; icon: "icons/swords"; tone: "green" }
    Action { id: inGame; objectName: "InGame"; key: "CHALLENGE.SEND.IN_GAME"; tone: "plain"; interactable: false }
    Action { id: invited; objectName: "Invited"; key: "CHALLENGE.SEND.INVITED"; icon: "icons/check"; tone: "plain"; interactable: false }
    Action { id: push; objectName: "Notify"; key: "CHALLENGE.SEND.NOTIFY"; icon: "icons/bell"; tone: "turquoise" }
}
