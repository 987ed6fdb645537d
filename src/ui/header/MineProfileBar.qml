import QtQuick
import Tessel.Scene
import Tessel.Ui

MineProfileBar {
    id: root

    implicitWidth: 270
    implicitHeight: 64
    userNameText: nameLabel
    photo: portrait
    level: levelMark.label

    Plate {
        id: pill
        anchors { fill: parent; leftMargin: root.height / 2; topMargin: root.height / 6; bottomMargin: root.height / 6 }
        radius: height / 2
        color: Theme.dim
        edgeWidth: 2
        edgeColor: Theme.hairline
    }
    PhotoPrefab { id: portrait; objectName: "MyPhoto"; size: root.height }
    HeadingText {
        id: nameLabel
        objectName: "MyName"
        anchors { left: portrait.right; right: levelMark.left; margins: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        fontSize: Theme.bodySize
        align: Text.AlignLeft
    }
    LevelMark { id: levelMark; objectName: "MyLevel"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: root.height * 0.78 }
}
