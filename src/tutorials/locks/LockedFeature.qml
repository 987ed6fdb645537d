import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Tutorials

LockedFeature {
    id: root

    property real radius: Theme.radius

    anchors.fill: parent
    visible: false
    localizationText: caption
    Accessible.role: Accessible.Button
    Accessible.name: caption.text

    Plate { anchors.fill: parent; radius: root.radius; color: Theme.dim }
    Icon {
        id: padlock
        anchors { centerIn: parent; verticalCenterOffset: -12 }
        size: Math.min(72, root.height - 30)
        source: "items/lock"
    }
    HeadingText {
        id: caption
        anchors { top: padlock.bottom; left: parent.left; right: parent.right; leftMargin: 2; rightMargin: 2 }
        key: "LOCKED_FEATURE.LEVEL"
        fontSize: root.width > 120 ? Theme.bodySize : Theme.captionSize
        align: Text.AlignHCenter
        color: Theme.textGold
    }
}
