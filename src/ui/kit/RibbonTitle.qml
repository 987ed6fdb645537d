import QtQuick
import Tessel.Scene
import Tessel.Ui

// A title on a ribbon, for wins and rewards.
Picture {
    id: root

    property alias key: caption.key
    readonly property alias label: caption

    implicitWidth: 440
    implicitHeight: 88
    source: "effects/ribbon"
    preserveAspect: false

    TitleText { id: caption; x: root.width * 0.12; width: root.width - 2 * x; height: root.height * 0.8; color: Theme.text }
}
