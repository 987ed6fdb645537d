import QtQuick
import Tessel.Ui

// A few words above `target`, which must be placed in a parent as large as this one's.
Panel {
    id: note

    required property Item target
    property alias key: words.key
    readonly property alias text: words.text

    x: Math.max(Theme.gapTiny, Math.min(target.x + (target.width - width) / 2, parent.width - width - Theme.gapTiny))
    y: target.y + target.height * (1 - target.scale) / 2 - height - Theme.gapSmall
    width: words.width + Theme.gapLarge
    height: 32
    visible: false
    radius: height / 2
    variant: "walnut"

    CaptionText { id: words; anchors.centerIn: parent; color: Theme.text; bold: true }
}
