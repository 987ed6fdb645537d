import QtQuick
import Tessel.Scene
import Tessel.Ui

// Points left. Its middle belongs on the bubble's edge.
Picture {
    id: tail

    objectName: "BubbleTail"
    width: 48
    height: 36
    source: "guide/tail"

    Picture { anchors.fill: parent; source: "guide/tail_edge" }
}
