import QtQuick
import Tessel.Scene
import Tessel.Ui

// It has no size: put it where the bubble's tail should point.
UITooltip {
    property alias below: bubble.below
    property alias beside: bubble.beside
    property alias maxWidth: bubble.maxWidth
    property alias shift: bubble.shift
    property alias key: bubble.key
    readonly property real bubbleWidth: bubble.paper.width
    readonly property real bubbleHeight: bubble.paper.height

    z: 50
    animator: bubble.animator
    tmProComp: bubble.label
    rect: bubble.paper
    autoHideTime: 3

    TooltipBubble { id: bubble }
}
