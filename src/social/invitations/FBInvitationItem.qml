import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

FBInvitationItem {
    id: root

    objectName: "Friend"
    width: 150
    height: 150
    photo: portrait
    nameText: name
    bgEffect: stripe
    toggle: pick

    Plate { id: stripe; x: 0; y: 0; width: root.width; height: root.height; visible: false; radius: Theme.radiusSmall; color: Theme.sheen }
    Toggle {
        id: pick

        objectName: "Pick"
        anchors.fill: parent
        isOn: true
        Accessible.role: Accessible.CheckBox
        Accessible.name: name.text
        Accessible.checked: isOn

        PhotoPrefab { id: portrait; y: 8; anchors.horizontalCenter: parent.horizontalCenter; size: 84; opensProfile: false; ringColor: root.isSelected ? Theme.positive : Theme.hairline }
        Plate { x: portrait.x + portrait.width - 26; y: 4; width: 32; height: 32; radius: 16; visible: root.isSelected; color: Theme.green; Icon { anchors.centerIn: parent; size: 24; source: "icons/check" } }
        CaptionText { id: name; y: 100; width: parent.width; align: Text.AlignHCenter; maxLines: 1; shrink: true }
    }
}
