import QtQuick
import Tessel.Scene
import Tessel.Ui

// A titled value above the slider that sets it.
Inset {
    id: root

    property alias key: title.key
    property alias icon: sign.source
    // Words shown in place of the value while there is nothing to choose.
    property alias noteKey: note.key
    property bool isNoting: false
    readonly property alias titleLabel: title
    readonly property alias noteLabel: note
    readonly property alias valueLabel: value
    readonly property alias slider: choice

    height: 176
    radius: Theme.radius

    BodyText { id: title; objectName: "Title"; y: 12; width: root.width; align: Text.AlignHCenter; color: Theme.textMuted }
    Row {
        y: 44
        visible: !root.isNoting
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10

        Icon { id: sign; y: 4; size: 48; color: source.startsWith("icons/") ? Theme.textGold : "white" }
        HeadingText { id: value; objectName: "Value"; width: Math.min(implicitWidth, root.width - 80); height: 56; fontSize: 42; color: Theme.textGold; raised: true }
    }
    ChoiceNote { id: note; objectName: "Note"; x: Theme.gap; y: 40; width: root.width - 2 * x; height: 72; visible: root.isNoting }
    ValueSlider {
        id: choice
        objectName: "Slider"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20; bottomMargin: 10 }
        wholeNumbers: true
        Accessible.name: title.text
    }
}
