import QtQuick
import Tessel.Okey
import Tessel.Scene
import Tessel.Ui

DiscardedTilesPopover {
    id: popover

    // Rows that show at once; the others scroll.
    property int shownRows: 2
    property alias columns: list.columns
    property alias rowSize: list.rowSize
    // Above and below the rows.
    property real margin: Theme.gapSmall

    width: 186
    // An empty list needs only the room of its caption, and so covers less of the table.
    height: list.count === 0 ? Math.max(Math.min(44, shownRows * (list.rowSize + list.spacing) + 2 * margin), empty.height + 2 * margin)
                             : shownRows * (list.rowSize + list.spacing) + 2 * margin
    visible: false
    touchable: true
    closeButtons: [close]
    infinityScrollView: list

    Panel { anchors.fill: parent; variant: "walnut"; radius: Theme.radiusSmall }

    ListPane {
        id: list

        anchors { fill: parent; margins: Theme.gapSmall; topMargin: popover.margin; bottomMargin: popover.margin; rightMargin: 44 }
        columns: 4
        rowSize: 44
        spacing: 2
        rowTemplate: DiscardedTilesItem {
            image: face

            Picture { id: face; anchors.fill: parent }
        }
    }

    // One line beside the close button: a narrow list makes its letters smaller, down to what still reads, and only
    // a narrower one breaks the line.
    CaptionText {
        id: empty

        objectName: "NoDiscards"
        x: Theme.gapTiny
        width: parent.width - Theme.gapTiny - 36
        anchors.verticalCenter: parent.verticalCenter
        visible: list.count === 0
        key: "OKEY.NO_DISCARDS"
        wrap: implicitWidth * 14 / fontSize > width
        shrink: !wrap
        align: Text.AlignHCenter
    }
    IconButton { id: close; objectName: "Close"; x: parent.width - width + 6; y: Math.min(-6, parent.height - height + 6); flat: true; iconSize: 22; key: "OKEY.HIDE_DISCARDS"; icon: "icons/close" }
}
