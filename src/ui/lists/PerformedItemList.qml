import QtQuick
import Tessel.Scene
import Tessel.Ui

// A column that grows downward. Its rows take `width: parent.width`.
PerformedItemList {
    property alias spacing: rows.spacing
    readonly property alias contentHeight: rows.height

    scrollRect: scroll
    contentRectTransform: rows
    refreshTreshold: Qt.point(0.9, 0.1)

    ScrollPane {
        id: scroll
        anchors.fill: parent

        Column { id: rows; width: scroll.width; spacing: Theme.gapSmall }
    }
}
