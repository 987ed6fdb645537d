import QtQuick
import Tessel.Scene
import Tessel.Ui
import Tessel.Rewards

DisplayChancePopover {
    id: root

    objectName: "Chances"
    anchors.fill: parent
    visible: false
    scrollView: list
    animator: motion
    closeButtons: [shut, dim]

    Dimmer { id: dim }
    Panel {
        id: panel

        readonly property real rows: Math.max(list.count, 1) * (list.rowSize + list.spacing) - list.spacing

        anchors.centerIn: parent
        width: 460
        // As tall as its prizes need, so that every row shows where the screen has room; a shorter screen scrolls
        // the list, with its shades and mark showing that more lies beyond.
        height: Math.min(list.anchors.topMargin + rows + Theme.gap, root.height - 40)
        variant: "walnut"

        HeadingText { x: Theme.gap; y: Theme.gap; width: parent.width - 100; key: "WHEEL.CHANCES"; color: Theme.textGold }
        IconButton { id: shut; objectName: "Close"; anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall } icon: "icons/close"; key: "CLOSE"; flat: true }
        ListPane { id: list; anchors { fill: parent; topMargin: 76; margins: Theme.gap } rowSize: 52; rowTemplate: WheelChanceInfoItemPrefab {} }
    }
    ClipAnimator {
        id: motion
        Clip { name: "goIn"; seconds: 0.25; Track { target: panel; name: "scale"; values: [0.85, 1] } }
    }
}
