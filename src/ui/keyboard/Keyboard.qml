import QtQuick
import Tessel.Scene
import Tessel.Ui

Keyboard {
    width: parent.width
    height: Theme.barHeight
    z: 100
    keyboard: field
    placeHolderText: field.placeholder

    TitleBar {
        TextField { id: field; objectName: "KeyboardField"; anchors { fill: parent; margins: Theme.gapSmall } }
    }
}
