import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Social

SpectatorItem {
    objectName: "Spectator"
    nameText: name
    photo: portrait

    PhotoPrefab { id: portrait; anchors.horizontalCenter: parent.horizontalCenter; size: 52 }
    CaptionText { id: name; y: 52; width: parent.width; fontSize: 18; align: Text.AlignHCenter; maxLines: 1; shrink: true }
}
