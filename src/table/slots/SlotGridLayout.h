#pragma once

#include "table/cards/GamePlacement.h"

namespace tessel {

/// Lays a grid's own cells out in one line, or in two when they are too many, centred on their parent.
class SlotGridLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QSizeF, cellSize);
    SCENE_VALUE(QSizeF, spacing);
    /// On each side.
    SCENE_VALUE(QSizeF, margins);
    SCENE_VALUE(int, cellsPerLine, 8);

public:
    QVector2D PanelSize(int cellCount) const;
    void Arrange(const QList<GamePlacement*>& cells, bool growsLeft) const;

private:
    int Lines(int cellCount) const { return cellCount > cellsPerLine ? 2 : 1; }
    int Columns(int cellCount) const { return (cellCount + Lines(cellCount) - 1) / Lines(cellCount); }
};

}  // namespace tessel
