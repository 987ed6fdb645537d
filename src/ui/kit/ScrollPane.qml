import QtQuick
import Tessel.Scene
import Tessel.Ui

// Scrolls its children, which is usually one Column (or one Row, when `horizontal`).
ScrollView {
    id: root

    default property alias content: viewport.flickableData
    property bool horizontal: false

    flickable: viewport

    Flickable {
        id: viewport

        anchors.fill: parent
        clip: true
        flickableDirection: root.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        contentWidth: root.horizontal ? contentItem.childrenRect.width : width
        contentHeight: root.horizontal ? height : contentItem.childrenRect.height
    }
    ScrollMark { view: viewport; horizontal: root.horizontal }
}
