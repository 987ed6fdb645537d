import QtQuick
import Tessel.Scene
import Tessel.Ui

// Scrolls its children, which is usually one Column (or one Row, when `horizontal`).
ScrollView {
    id: root

    default property alias content: viewport.flickableData
    property bool horizontal: false
    readonly property alias atTop: viewport.atYBeginning
    // For a view that must make nothing once in use.
    property alias hintsMadeAtOnce: hints.madeAtOnce

    flickable: viewport

    Flickable {
        id: viewport

        property rect extent

        anchors.fill: parent
        clip: true
        flickableDirection: root.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        contentWidth: root.horizontal ? extent.width : width
        contentHeight: root.horizontal ? height : extent.height

        // The first read of childrenRect announces a change, which inside a binding would count as a loop.
        Component.onCompleted: {
            extent = contentItem.childrenRect
            extent = Qt.binding(() => contentItem.childrenRect)
        }
    }
    ScrollHints { id: hints; view: viewport; horizontal: root.horizontal }
}
