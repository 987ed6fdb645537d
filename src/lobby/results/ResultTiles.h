#pragma once

#include <QQmlComponent>

#include "platform/scene/widgets/Picture.h"

namespace tessel::lobby {

/// Pictures of Okey tiles in rows and columns. The table's own tiles stay on the table.
class ResultTiles : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(tileTemplate);
    /// From one cell to the next.
    SCENE_VALUE(QSizeF, pitch);

public:
    void Clear();
    void Put(int tileId, int row, int column);

private:
    QList<Picture*> tiles;
    int shownCount = 0;
};

}  // namespace tessel::lobby
