import QtQuick
import Tessel.Scene
import Tessel.Ui

ScrollPagingPreview {
    id: root

    implicitWidth: dots.width
    implicitHeight: isPreviewClickable ? Theme.touchSize : 24
    itemParent: dots
    selected: "effects/disc"
    deselected: "effects/ring"
    itemTemplate: Button {
        objectName: "PageDot"
        width: root.isPreviewClickable ? Theme.touchSize : 24
        height: root.height

        Icon { anchors.centerIn: parent; size: 16; color: Theme.brass }
    }

    Row { id: dots; anchors.horizontalCenter: parent.horizontalCenter }
}
