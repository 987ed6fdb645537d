/*
 * Lays out a list or grid with cells only for the rows in view. Reset records the entries, row
 * type and filler and sizes the content, while scrolls and resizes arrive through
 * OnViewportChanged. Both lead to Arrange, which puts cells that left the view into spareCells and
 * then shows the missing entries from there. A request made during that work sets isOutOfDate and
 * leads to another pass, not to recursion.
 */
#include "platform/scene/widgets/RecyclingList.h"

#include <QScopedValueRollback>

#include "platform/scene/Templates.h"
#include "platform/system/Log.h"

namespace tessel {

void RecyclingList::Reset(int entries, const QMetaObject& type, Filler fill, bool jumpToStart) {
    {
        // Sizing and scrolling below can call OnViewportChanged; held like this, it only notes the
        // change, and the cells are arranged once the new state is complete.
        const QScopedValueRollback hold(isArranging, true);
        for (const int index : shownCells.keys()) Release(index);
        rowType = &type;
        filler = std::move(fill);
        SetCount(entries);
        // Ten entries in 3 columns take 4 rows; at a pitch of 88 with spacing 8 that is 344, with
        // no gap after the last row.
        const double length = std::max((count + Columns() - 1) / Columns() * Pitch() - spacing, 0.0);
        // Flickable reads -1 as "as large as the viewport".
        SetContentSize(horizontal ? QSizeF(length, -1) : QSizeF(-1, length));
        // Must follow the new content size, against which SetOffset clamps a kept offset.
        SetOffset(jumpToStart ? QPointF() : Offset());
    }
    OnViewportChanged();
}

void RecyclingList::Clear() {
    Reset(0, QQuickItem::staticMetaObject, nullptr, true);
}

void RecyclingList::Refresh() {
    for (const int index : shownCells.keys()) {
        // The filler is copied because a fill may call Setup, which replaces the member while it
        // runs.
        if (QQuickItem* cell = CellAt(index)) Log::Guard([&, fill = filler] { fill(index, cell); });
    }
}

QPointF RecyclingList::OffsetOf(int index) const {
    const QSizeF range = (ContentSize() - ViewportSize()).expandedTo({0, 0});
    const double start = std::max(index, 0) / Columns() * Pitch();
    return horizontal ? QPointF(std::min(start, range.width()), 0) : QPointF(0, std::min(start, range.height()));
}

void RecyclingList::ScrollTo(int index) {
    SetOffset(OffsetOf(index));
}

void RecyclingList::OnViewportChanged() {
    // Filling a cell may set the list up again; that is finished here instead of inside the fill.
    isOutOfDate = true;
    if (isArranging) return;
    const QScopedValueRollback hold(isArranging, true);
    while (std::exchange(isOutOfDate, false)) Log::Guard([this] { Arrange(); });
}

void RecyclingList::Arrange() {
    const double start = horizontal ? Offset().x() : Offset().y();
    const double end = start + (horizontal ? ViewportSize().width() : ViewportSize().height());
    // With one column, pitch 88, offset 100 and a viewport of 200, entries 1 to 3 are shown.
    const int first = std::max(int(std::floor(start / Pitch())), 0) * Columns();
    const int afterLast = std::min(int(std::ceil(end / Pitch())) * Columns(), count);

    for (const int index : shownCells.keys()) {
        if (index < first || index >= afterLast) Release(index);
    }
    for (int index = first; index < afterLast && !isOutOfDate; ++index) Show(index);
}

void RecyclingList::Release(int index) {
    QQuickItem* cell = shownCells.take(index);
    if (!cell) return;
    Scene::SetActive(cell, false);
    spareCells.append(cell);
}

void RecyclingList::Show(int index) {
    QQuickItem* cell = CellAt(index);
    const bool isNew = !cell;
    if (isNew)
        cell = spareCells.isEmpty() ? Templates::Copy(rowTemplate, Content(), false, *rowType) : spareCells.takeFirst();
    const QRectF place = PlaceOf(index);
    cell->setPosition(place.topLeft());
    cell->setSize(place.size());
    if (!isNew) return;
    // Entered before the fill, so that CellAt already finds the cell from inside it.
    shownCells.insert(index, cell);
    Scene::SetActive(cell, true);
    Log::Guard([&, fill = filler] { fill(index, cell); });
}

QRectF RecyclingList::PlaceOf(int index) const {
    const double breadth = horizontal ? ViewportSize().height() : ViewportSize().width();
    const double cellBreadth = (breadth - spacing * (Columns() - 1)) / Columns();
    const double across = index % Columns() * (cellBreadth + spacing);
    const double along = index / Columns() * Pitch();
    return horizontal ? QRectF(along, across, rowSize, cellBreadth) : QRectF(across, along, cellBreadth, rowSize);
}

}  // namespace tessel
