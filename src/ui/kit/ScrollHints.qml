import QtQuick
import Tessel.Ui

// The shades at a view's ends and the mark along its edge, which tell that there is more to scroll to. They are made
// the first time there is, and kept: most of the views that the screens keep never hold more than they show, and the
// two cost a view about thirty kilobytes. A view that must make nothing later, as a pooled conversation's, makes them
// at once.
Loader {
    id: root

    required property Flickable view
    property bool horizontal: false
    property bool madeAtOnce: false
    readonly property real span: horizontal ? view.width : view.height
    // The mark shows from a share of 0.999, the shades from one unit beyond the view.
    readonly property bool overflows: (horizontal ? view.contentWidth : view.contentHeight) > Math.min(span + 1, span / 0.999)
    property bool hasOverflowed: false

    active: madeAtOnce || hasOverflowed || overflows
    onOverflowsChanged: if (overflows) hasOverflowed = true
    sourceComponent: Component {
        Item {
            ScrollShade { view: root.view; horizontal: root.horizontal }
            ScrollMark { view: root.view; horizontal: root.horizontal }
        }
    }
}
