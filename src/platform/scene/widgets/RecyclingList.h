#pragma once

#include "platform/scene/widgets/ScrollView.h"

namespace tessel {

/// A list or grid of any length that keeps only the visible cells, and sizes them itself.
///
///     list->Setup<BuddyRow>(buddies.size(), [this](int index, BuddyRow& row) { row.Load(buddies[index]); });
class RecyclingList : public ScrollView {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(rowTemplate);

public:
    /// The extent of a row along the direction of scrolling. Changes apply at the next Setup.
    SCENE_STATE(double, rowSize, SetRowSize, 80);
    SCENE_STATE(int, columns, SetColumns, 1);
    SCENE_VALUE(double, spacing, 8);
    SCENE_VALUE(bool, horizontal, false);
    SCENE_STATE(int, count, SetCount, 0);

    /// `fill` is called whenever a cell comes to show an entry, so what it reads must stay as it is until the next
    /// Setup.
    template <class Row, class Fill>
    void Setup(qsizetype entries, Fill fill, bool jumpToStart = true) {
        const auto fillCell = [fill = std::move(fill)](int index, QQuickItem* cell) {
            fill(index, *static_cast<Row*>(cell));
        };
        Reset(int(entries), Row::staticMetaObject, fillCell, jumpToStart);
    }

    void Clear();
    /// Fills the visible cells again.
    void Refresh();
    /// Brings the entry's row to the start of the viewport, as far as possible. The index is clamped.
    void ScrollTo(int index);
    /// The offset at which ScrollTo would end, for gliding there.
    QPointF OffsetOf(int index) const;
    /// Null unless the entry is in view.
    QQuickItem* CellAt(int index) const { return shownCells.value(index); }

    template <class Row>
    QList<Row*> VisibleRows() const {
        QList<Row*> rows;
        for (QQuickItem* cell : shownCells) rows.append(qobject_cast<Row*>(cell));
        return rows;
    }

protected:
    void OnViewportChanged() override;

private:
    using Filler = std::function<void(int, QQuickItem*)>;

    void Reset(int entries, const QMetaObject& type, Filler fill, bool jumpToStart);
    void Arrange();
    void Release(int index);
    void Show(int index);
    QRectF PlaceOf(int index) const;
    int Columns() const { return std::max(columns, 1); }
    double Pitch() const { return std::max(rowSize + spacing, 1.0); }

    const QMetaObject* rowType = nullptr;
    Filler filler;
    QMap<int, QQuickItem*> shownCells;
    QList<QQuickItem*> spareCells;
    bool isArranging = false;
    bool isOutOfDate = false;
};

}  // namespace tessel
