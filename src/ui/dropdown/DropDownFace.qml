import QtQuick
import Tessel.Scene
import Tessel.Ui

// The button and the panel of a drop-down.
Item {
    id: root

    property alias blockerColor: veil.color
    // The panel's greatest height, and whether it opens above the button.
    property real listHeight: 300
    property bool upward: false
    readonly property alias button: head
    readonly property alias label: caption
    readonly property alias popup: open
    readonly property alias blocker: veil
    readonly property alias rows: column
    readonly property Component rowTemplate: UIDropDownItem {
        id: row

        width: column.width
        height: Theme.touchSize
        toggleText: words
        Accessible.role: Accessible.ListItem
        Accessible.name: words.text

        RowPanel { anchors { fill: parent; margins: 2 } highlighted: row.isOn; pressed: row.pressed }
        BodyText { id: words; anchors { fill: parent; leftMargin: 14; rightMargin: 14 } shrink: true }
    }

    anchors.fill: parent

    Button {
        id: head

        anchors.fill: parent
        clickSound: false
        opacity: usable ? 1 : 0.6
        Accessible.role: Accessible.ComboBox
        Accessible.name: caption.text

        FieldGround { focused: open.visible || head.pressed }
        BodyText { id: caption; anchors { fill: parent; leftMargin: Theme.gap; rightMargin: 48 } color: Theme.ink; shrink: true }
        Icon { anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter } size: 26; source: "icons/down"; color: Theme.inkMuted }
    }
    Item {
        id: open

        anchors.fill: parent
        visible: false

        // Wide enough to cover any screen from wherever the drop-down stands.
        Dimmer { id: veil; anchors.margins: -2000; color: "transparent" }
        Panel {
            y: root.upward ? -height - Theme.gapTiny : root.height + Theme.gapTiny
            width: root.width
            height: Math.min(column.height + 2 * Theme.gapSmall, root.listHeight)
            touchable: true

            ScrollPane {
                id: scroll
                anchors { fill: parent; margins: Theme.gapSmall }

                Column { id: column; width: scroll.width }
            }
        }
    }
}
