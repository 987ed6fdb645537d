import QtQuick
import Tessel.Ui

// A few words above `target`, or beside it, which must be placed in a parent as large as this one's.
Panel {
    id: note

    required property Item target
    property alias key: words.key
    readonly property alias text: words.text
    // Beside the target on its left, level with its top, for a target that has no room above it.
    property bool standsLeft: false

    readonly property real targetLeft: target.x + target.width * (1 - target.scale) / 2
    readonly property real targetTop: target.y + target.height * (1 - target.scale) / 2
    readonly property real wantedX: standsLeft ? targetLeft - width - Theme.gapSmall : target.x + (target.width - width) / 2

    x: Math.max(Theme.gapTiny, Math.min(wantedX, parent.width - width - Theme.gapTiny))
    y: standsLeft ? targetTop : targetTop - height - Theme.gapSmall
    width: words.width + Theme.gapLarge
    height: 32
    visible: false
    radius: height / 2
    variant: "walnut"

    CaptionText { id: words; anchors.centerIn: parent; color: Theme.text; bold: true }
}
