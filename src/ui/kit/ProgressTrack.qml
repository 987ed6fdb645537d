import QtQuick
import Tessel.Scene
import Tessel.Ui

// A progress bar, with room for a text such as "3/10".
Slider {
    id: root

    property alias tone: groove.tone
    readonly property alias label: caption
    readonly property alias fill: groove.fill

    implicitWidth: 280
    implicitHeight: 30
    touchable: false
    Accessible.role: Accessible.ProgressBar
    Accessible.name: caption.text

    Groove { id: groove; anchors.fill: parent; tone: "green"; fraction: root.fraction }
    CaptionText { id: caption; anchors.fill: parent; align: Text.AlignHCenter; color: Theme.text; bold: true; raised: true }
}
