import QtQuick
import Tessel.Scene
import Tessel.Ui

// A Backdrop that follows the seasonal theme.
ThemedPicture {
    anchors.fill: parent
    source: "room/backdrop"
    crop: true
    touchable: true
}
