import QtQuick
import Tessel.Okey
import Tessel.Scene
import Tessel.Ui

// Two pages of runs and sets and, to their right, the pairs. They stand on `floor` and shrink together to fit.
CellControllerGroup {
    id: areas

    required property Item tileParent
    property int rows
    property real room
    // How far from the top they stay while the top panel and the far seat show.
    property real ceiling: 92
    property real floor
    readonly property alias runSets: runSetArea
    readonly property alias pairs: pairArea

    readonly property size cell: Qt.size(26, 33)
    readonly property real gap: 10
    readonly property real pageWidth: 13 * cell.width + gap
    readonly property real fullWidth: 2 * pageWidth + 6 * cell.width + gap
    readonly property real fullHeight: rows * cell.height + 4
    // During my turn only the time bar is above them; otherwise the far seat is.
    readonly property real myTurnScale: Math.min(room / fullWidth, (height / 2 - 12 - floor) / fullHeight)
    readonly property real usualScale: Math.min(myTurnScale, (height / 2 - ceiling - floor) / fullHeight)

    readonly property Component marker: Component {
        Plate {
            objectName: "SlotMarker"
            width: areas.cell.width + 4
            height: areas.cell.height + 4
            radius: 5
            color: Qt.alpha(Theme.turquoise, 0.45)
            edgeColor: Theme.brassLight
            edgeWidth: 2
        }
    }

    component Place: SceneNode {
        // The area's middle, from that of both.
        property real across
        property real floor
        property real fullHeight

        anchoredPosition: Qt.point(across * scale, floor + fullHeight * scale / 2)
    }

    component Area: CellController {
        id: area

        required property Item group
        property int pages
        property int columns
        property real across
        property alias icon: watermark.source

        width: pages * pageWidth
        height: group.fullHeight
        tag: "CellController"
        useRealSlots: false
        canChangeParent: true
        defaultParent: group.tileParent
        slotScale: 0.5
        offset: Qt.point(group.cell.width, -group.cell.height)
        pageWidth: columns * group.cell.width + group.gap
        startTransform: firstCell
        defaultTurnRect: usual
        myTurnRect: large
        // The top panel and the other seats stay in the expanded view, and leave it the room of the usual layout.
        expandedRect: usual
        highlightTemplate: group.marker

        Place { id: usual; parent: area.group; across: area.across; floor: area.group.floor; fullHeight: area.height; scale: area.group.usualScale }
        Place { id: large; parent: area.group; across: area.across; floor: area.group.floor; fullHeight: area.height; scale: area.group.myTurnScale }
        SceneNode { id: firstCell; anchoredPosition: Qt.point((area.group.gap + area.group.cell.width - area.width) / 2, (area.group.rows - 1) * area.group.cell.height / 2) }

        Repeater {
            model: area.pages

            Plate { x: index * area.pageWidth + 2; width: area.pageWidth - 4; height: area.height; radius: Theme.radiusSmall; color: Theme.dim; edgeColor: Theme.hairline; edgeWidth: 1 }
        }

        Icon { id: watermark; x: area.width - (area.pageWidth + width) / 2; y: (area.height - height) / 2; size: 84; opacity: 0.1 }
    }

    objectName: "OpenedAreas"
    anchors.fill: parent
    visible: false

    Area { id: runSetArea; objectName: "RunSetArea"; group: areas; type: "RunSetGroupCell"; pages: 2; columns: 13; across: (width - areas.fullWidth) / 2; icon: "icons/runs" }
    Area { id: pairArea; objectName: "PairArea"; group: areas; type: "PairGroupCell"; pages: 1; columns: 6; across: (areas.fullWidth - width) / 2; icon: "icons/pairs" }
}
