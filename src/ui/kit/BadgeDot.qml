import QtQuick
import Tessel.Scene
import Tessel.Ui

// A count of new things, or a plain dot while it has no text.
SceneNode {
    property alias text: caption.text
    property alias key: caption.key
    property alias color: disc.color
    readonly property alias label: caption

    implicitWidth: Math.max(implicitHeight, caption.implicitWidth + 14)
    implicitHeight: caption.text === "" ? 18 : 28

    Plate { id: disc; anchors.fill: parent; radius: height / 2; color: Theme.coral; edgeWidth: 2; edgeColor: Theme.ivory }
    CaptionText { id: caption; anchors.centerIn: parent; fontSize: 16; color: Theme.text; bold: true }
}
