import QtQuick
import Tessel.Scene
import Tessel.Ui

// Its children are the pages, side by side. Give each the pager's width and height.
ScrollPaging {
    id: root

    default property alias pages: strip.data

    flickable: viewport
    pageHolder: strip

    Flickable {
        id: viewport

        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: root.vertical ? Flickable.VerticalFlick : Flickable.HorizontalFlick
        contentWidth: strip.width
        contentHeight: strip.height

        Grid { id: strip; columns: root.vertical ? 1 : 1000 }
    }
}
