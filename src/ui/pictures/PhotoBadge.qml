import QtQuick
import Tessel.Ui

// A player's badge in the corner of the photo that makes it.
AdaptiveIconPrefab {
    anchors { right: parent.right; bottom: parent.bottom; margins: -parent.width * 0.05 }
    size: parent.width * 0.42
}
