import QtQuick
import Tessel.App
import Tessel.Scene
import Tessel.Ui

// A notice that slides down from its parent's upper edge. Its home is the middle of that edge, or of a title bar there;
// where that covers what must stay readable, it rests at the nearest row clear of it: beside the title, the tabs or a
// table's far seat, just below them, above a popup or, on a screen of its own, at the foot. At the foot it slides up
// from the lower edge instead.
// It never takes a touch.
InfoNotificationController {
    id: root

    notificationText: message
    anchorPoint: Qt.point(0.5, 1)
    pivot: Qt.point(0.5, 1)
    showPos: Qt.point(0, -Theme.gap)
    hidePos: Qt.point(0, 150)
    z: 1000
    // As far from its edge as the emblem is from the other, so that a narrowed panel gives its text all it can.
    width: message.x + message.width + (isCompact ? Theme.gapSmall : Theme.gap)
    // Two lines fit the height of one, so that a wrapped notice still finds room in a title bar.
    height: Math.max(Theme.touchSize + Theme.gapSmall, message.height + Theme.gapSmall + Theme.gapTiny)

    Panel { anchors.fill: parent; variant: "paper" }

    Icon {
        id: emblem

        anchors.verticalCenter: parent.verticalCenter
        x: root.isCompact ? Theme.gapSmall : Theme.gap
        size: root.isCompact ? 28 : 40
        source: "room/emblem"
    }

    BodyText {
        id: message

        objectName: "toastText"
        anchors.verticalCenter: parent.verticalCenter
        x: emblem.x + emblem.width + (root.isCompact ? Theme.gapSmall : Theme.gap)
        width: Math.min(implicitWidth, root.lineRoom)
        wrap: true
        maxLines: 4
        color: Theme.ink
        // Every line as tall as one of the text's own font, also where it names a player, whose name is kept within
        // marks of its direction: so two lines still fit a title bar.
        lineHeightMode: Text.FixedHeight
        lineHeight: (lineMetrics.ascent + lineMetrics.descent) * 1.2

        FontMetrics { id: lineMetrics; font { family: Theme.fontFamily; pixelSize: message.fontSize; weight: message.weight } }
    }
}
