import QtQuick
import Tessel.Ui

// Shows, along the edge of a view, that there is more to scroll to.
Rectangle {
    objectName: "ScrollMark"
    required property Flickable view
    property bool horizontal: false
    readonly property real share: horizontal ? view.visibleArea.widthRatio : view.visibleArea.heightRatio
    readonly property real start: horizontal ? view.visibleArea.xPosition : view.visibleArea.yPosition
    readonly property real span: horizontal ? view.width : view.height
    readonly property real length: Math.max(28, span * share)
    readonly property real offset: share < 1 ? (span - length) * Math.max(0, Math.min(1, start / (1 - share))) : 0

    x: horizontal ? offset : view.width + 2
    y: horizontal ? view.height + 2 : offset
    width: horizontal ? length : 4
    height: horizontal ? 4 : length
    visible: share > 0 && share < 0.999
    radius: 2
    color: Theme.brass
    opacity: view.moving ? 0.9 : 0.45
}
