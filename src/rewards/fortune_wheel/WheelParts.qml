import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

// The wheel as drawn: the turning disc of slices, the brass rim with its lamps, the hub and the pointer.
Item {
    id: root

    property real size: 420
    readonly property alias disc: disc
    readonly property alias slices: disc
    readonly property alias lights: lamps

    width: size * 400 / 350
    height: width

    Picture { anchors.centerIn: parent; width: root.width * 1.08; height: width; source: "effects/shadow"; opacity: 0.7 }
    Item { id: disc; anchors.centerIn: parent; width: root.size; height: root.size }
    Picture { anchors.fill: parent; source: "wheel/rim" }
    Item {
        id: lamps
        anchors.fill: parent

        Repeater {
            model: 16
            Picture {
                required property int index
                objectName: index % 2 === 0 ? "GroupedLight" : "SingleLight"
                width: 30
                height: 30
                x: root.width / 2 + Math.sin(index * Math.PI / 8) * root.width * 0.46 - width / 2
                y: root.height / 2 - Math.cos(index * Math.PI / 8) * root.width * 0.46 - height / 2
                source: "effects/glow"
                color: index % 2 === 0 ? Theme.amber : Theme.ivory
                opacity: 0
            }
        }
    }
    Picture { anchors.centerIn: parent; width: root.size * 0.26; height: width; source: "wheel/hub" }
    Picture { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -18 } width: 56; height: 76; source: "wheel/pointer" }
}
