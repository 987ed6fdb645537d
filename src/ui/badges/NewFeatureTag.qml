import QtQuick
import Tessel.Scene
import Tessel.Ui

NewFeatureTag {
    implicitWidth: mark.width
    implicitHeight: mark.height
    gameObjects: [mark]

    BadgeDot { id: mark; objectName: "NewTag"; key: "WIDGETS.NEW" }
}
