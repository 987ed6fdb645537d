import QtQuick
import Tessel.Scene
import Tessel.Store
import Tessel.Ui

// Covers its parent. Set `dimmed: false` for one that stands in a layout and cannot be closed.
ExchangePopover {
    id: root
    property bool dimmed: true
    objectName: "ExchangePopover"
    anchors.fill: parent
    visible: false
    tesselExchangeButtonGroup: buttons
    descriptionLocalizationText: need
    popover: sheet
    pointer: arrow
    closeButtons: [veil, dismiss]

    Dimmer { id: veil; visible: root.dimmed }
    Panel {
        id: sheet
        anchoredPosition: Qt.point(0, 0)
        width: Math.min(560, root.width - Theme.gap)
        height: 220
        variant: "walnut"
        touchable: true

        Plate {
            id: arrow
            anchoredPosition: Qt.point(0, 0)
            anchorPoint: Qt.point(0.5, 0)
            width: 36
            height: 36
            visible: false
            radius: 18
            color: Theme.brass
            Icon { anchors.centerIn: parent; size: 24; source: "icons/up"; color: Theme.ink }
        }
        BodyText { id: need; x: 64; y: Theme.gap; width: parent.width - 2 * x; height: 84; wrap: true; shrink: true; align: Text.AlignHCenter }
        TesselExchangeButtonGroupPrefab { id: buttons; x: Theme.gap; y: 108; width: parent.width - 2 * x }
        IconButton { id: dismiss; objectName: "Close"; anchors { right: parent.right; top: parent.top; margins: 6 } visible: root.dimmed; icon: "icons/close"; key: "CLOSE"; tone: "coral" }
    }
}
