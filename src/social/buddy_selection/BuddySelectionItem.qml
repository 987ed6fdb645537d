import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

BuddySelectionItem {
    objectName: "PickBuddy"
    width: parent ? parent.width : 300
    height: 64
    nameText: name
    levelText: levelMark.label
    photo: picture
    userState: UIUpdaterByState { states: [null, online, offline] }
    selectButton: pick

    Button {
        id: pick

        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: name.text

        RowPanel { anchors.fill: parent; pressed: pick.pressed }
        PhotoPrefab { id: picture; x: 6; anchors.verticalCenter: parent.verticalCenter; size: 52; opensProfile: false }
        Plate { id: online; x: 6; y: 44; width: 14; height: 14; radius: 7; visible: false; color: Theme.positive; edgeWidth: 2; edgeColor: Theme.feltDark }
        Plate { id: offline; x: 6; y: 44; width: 14; height: 14; radius: 7; visible: false; color: Theme.inkMuted; edgeWidth: 2; edgeColor: Theme.feltDark }
        BodyText { id: name; x: 66; width: parent.width - x - 48; height: parent.height; verticalAlign: Text.AlignVCenter; maxLines: 1; shrink: true }
        LevelMark { id: levelMark; anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter } size: 34 }
    }
}
