/*
 * Works out a panel's size and its cells' positions from the same line and column counts, so the
 * two agree as long as both get the same number of cells.
 */
#include "table/slots/SlotGridLayout.h"

namespace tessel {
namespace {

constexpr double frameWidth = 52;

}  // namespace

QVector2D SlotGridLayout::PanelSize(int cellCount) const {
    const int columns = Columns(cellCount);
    const int lines = Lines(cellCount);
    const double width = cellSize.width() * columns + spacing.width() * (columns - 1) + 2 * margins.width();
    const double height = cellSize.height() * lines + spacing.height() * (lines - 1) + 2 * margins.height();
    return QVector2D(width + frameWidth, height);
}

void SlotGridLayout::Arrange(const QList<GamePlacement*>& cells, bool growsLeft) const {
    const int count = int(cells.size());
    const int columns = Columns(count);
    const QSizeF pitch = cellSize + spacing;
    for (int index = 0; index < count; ++index) {
        // With 10 cells and 8 per line there are two lines of 5: across runs from -2 to 2, and
        // down is -0.5, then 0.5.
        const double across = index % columns - (columns - 1) / 2.0;
        const double down = index / columns - (Lines(count) - 1) / 2.0;
        cells[index]->SetPosition(QVector2D((growsLeft ? -across : across) * pitch.width(), -down * pitch.height()));
    }
}

}  // namespace tessel
