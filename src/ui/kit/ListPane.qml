import QtQuick
import Tessel.Scene
import Tessel.Ui

// A recycling list or grid, with its loading and empty looks.
RecyclingList {
    id: root

    property bool loading: false
    // False while the entries are still on their way, so that the empty look does not show before them.
    property bool settled: true
    property alias emptyKey: note.key
    property alias emptyIcon: note.icon

    flickable: viewport
    Accessible.role: Accessible.List

    Flickable {
        id: viewport

        anchors.fill: parent
        clip: true
        flickableDirection: root.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    }
    ScrollHints { view: viewport; horizontal: root.horizontal }
    EmptyNote { id: note; anchors.centerIn: parent; visible: root.count === 0 && !root.loading && root.settled && key !== "" }
    Spinner { anchors.centerIn: parent; visible: root.loading }
}
