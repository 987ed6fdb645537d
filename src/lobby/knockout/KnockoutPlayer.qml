import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Lobby

// The player on the road: a photo with the lives above it.
KnockoutPlayer {
    id: root

    width: 84
    height: 84
    // A spent life is the bare outline.
    healthTemplate: Icon { size: 26; visible: false; color: source === "icons/heart" ? Theme.textMuted : "white" }
    healthParent: hearts
    healthOn: "items/life"
    healthOff: "icons/heart"
    photo: face

    PhotoPrefab { id: face; anchors.centerIn: parent; size: 84; ringColor: Theme.brassLight; opensProfile: false }
    Plate {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 2 }
        width: hearts.width + 12
        height: 34
        radius: 17
        color: Theme.walnutDark
        edgeColor: Theme.brassDark
        edgeWidth: 2
        visible: hearts.children.length > 0

        Row { id: hearts; objectName: "Lives"; x: 6; y: 4; spacing: 2 }
    }
}
