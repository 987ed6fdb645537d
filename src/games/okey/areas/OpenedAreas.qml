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
    // The room that open lists of discards take above them and below them.
    property real topBand: 0
    property real bottomBand: 0
    readonly property alias runSets: runSetArea
    readonly property alias pairs: pairArea

    readonly property size cell: Qt.size(26, 33)
    readonly property real gap: 10
    readonly property real pageWidth: 13 * cell.width + gap
    // While only pairs lie open, the empty pages of runs give the middle to the pairs.
    readonly property bool isOnlyPairs: runSetArea.usedPages === 0 && pairArea.usedPages > 0
    readonly property real fullWidth: isOnlyPairs ? pairArea.width : 2 * pageWidth + 6 * cell.width + gap
    readonly property real fullHeight: rows * cell.height + 4
    // What they stand on, and where the top panel and the far seat begin.
    readonly property real low: floor + bottomBand
    readonly property real usualTop: height / 2 - ceiling - topBand
    readonly property real wholeScale: Math.min(room / fullWidth, (usualTop + topBand - floor) / fullHeight)

    // My turn and the expanded view, and the usual one beside open lists, show only the rows and pages in use, and so
    // have room to grow. A few rows at least, so that the first groups do not fill the table. My turn and the expanded
    // view share one place, below where the top panel and the far seat show while the others play: the groups stand
    // still when the turn comes round, and the player adds to them at the size at which he reads them.
    // Their largest size grows with the table's height, which a screen narrower than 3:2 adds to: the numerals read
    // well, and a few rows still leave room above them for the words of a lesson.
    readonly property real largest: 1.05 * height / 640
    readonly property int shownRows: Math.min(rows, Math.max(3, runSetArea.usedRows, pairArea.usedRows))
    readonly property int shownPages: Math.max(1, runSetArea.usedPages)
    readonly property real shownWidth: isOnlyPairs ? pairArea.width : shownPages * pageWidth + pairArea.width
    readonly property real shownHeight: shownRows * cell.height + 4
    readonly property real shownScale: Math.min(largest, room / shownWidth, (usualTop - low) / shownHeight)
    // Where their width sets their size, as on a narrow screen, room is left above them: the larger place lifts the
    // tiles off the pages' lower edge by up to half a row, the pages reaching down under them. Where the height or
    // their largest size sets it, the room above them is kept whole.
    readonly property bool isWidthBound: room / shownWidth < (usualTop - low) / shownHeight
    readonly property real shownLift: isWidthBound ? Math.max(0, Math.min(cell.height / 2 * shownScale, usualTop - low - shownHeight * shownScale)) : 0
    readonly property bool isBesideLists: topBand + bottomBand > 0
    // The pair area covers the second page of runs where that page is left out.
    readonly property bool isSecondPageCovered: pairArea.leftEdge < runSetArea.leftEdge + 2 * pageWidth * runSetArea.scale - 1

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
        // The middle of the area from that of what shows of both, in their own units.
        property real across
        property real areaHeight
        // How much of the areas shows, standing on `standsOn`.
        property real shownHeight
        property real standsOn

        anchoredPosition: Qt.point(across * scale, standsOn + (shownHeight - areaHeight / 2) * scale)
    }

    component Area: CellController {
        id: area

        required property Item group
        property int pages
        property int columns
        property alias icon: watermark.source
        // Where the area's left edge and top are, in its parent, as scaled now.
        readonly property real leftEdge: x + width * (1 - scale) / 2
        readonly property real topEdge: y + height * (1 - scale) / 2
        // Rows below what the areas stand on are left out of sight; they hold no tile.
        readonly property real shownHeight: Math.max(0, Math.min(height, (group.height / 2 - group.low - topEdge) / scale))
        readonly property int pagesShown: type !== "PairGroupCell" && group.isOnlyPairs ? 0 : pages > 1 && group.isSecondPageCovered ? 1 : pages

        // The middle of the area, from that of what shows of both areas.
        function acrossIn(both) {
            return type === "PairGroupCell" ? (both - width) / 2 : (width - both) / 2;
        }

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
        myTurnRect: closer
        highlightTemplate: group.marker

        // Pairs alone show at the size of a rack's tiles at most; the expanded view grows them further.
        Place {
            id: usual

            readonly property bool isShownRows: area.group.isBesideLists || area.group.isOnlyPairs

            parent: area.group
            scale: area.group.isOnlyPairs ? Math.min(1, area.group.shownScale)
                                          : area.group.isBesideLists ? Math.min(area.group.wholeScale, area.group.shownScale) : area.group.wholeScale
            across: area.acrossIn(isShownRows ? area.group.shownWidth : area.group.fullWidth)
            areaHeight: area.height
            shownHeight: isShownRows ? area.group.shownHeight : area.group.fullHeight
            standsOn: area.group.low
        }
        Place { id: closer; parent: area.group; scale: area.group.shownScale; across: area.acrossIn(area.group.shownWidth); areaHeight: area.height; shownHeight: area.group.shownHeight; standsOn: area.group.low + area.group.shownLift }
        SceneNode { id: firstCell; anchoredPosition: Qt.point((area.group.gap + area.group.cell.width - area.width) / 2, (area.group.rows - 1) * area.group.cell.height / 2) }

        Repeater {
            model: area.pages

            Plate { objectName: "Page"; x: index * area.pageWidth + 2; width: area.pageWidth - 4; height: area.shownHeight; visible: index < area.pagesShown; radius: Theme.radiusSmall; color: Theme.dim; edgeColor: Theme.hairline; edgeWidth: 1 }
        }

        Icon { id: watermark; visible: area.pagesShown > 0; x: (area.pagesShown - 0.5) * area.pageWidth - width / 2; y: Math.max(0, area.shownHeight - height) / 2; size: Math.min(84, area.shownHeight); opacity: 0.1 }
    }

    objectName: "OpenedAreas"
    anchors.fill: parent
    visible: false

    Area { id: runSetArea; objectName: "RunSetArea"; group: areas; type: "RunSetGroupCell"; pages: 2; columns: 13; icon: "icons/runs" }
    Area { id: pairArea; objectName: "PairArea"; group: areas; type: "PairGroupCell"; pages: 1; columns: 6; icon: "icons/pairs" }
}
