#pragma once

#include "platform/scene/widgets/Picture.h"

namespace tessel {

/// One side of a card with a soft shadow around it, in one image. The shadow's clear margin also keeps the edges of
/// a turned card smooth under the software backend.
class CardFace : public Picture {
    Q_OBJECT
    QML_ELEMENT

protected:
    QImage Render(QRectF& area) const override;
    bool DrawsArtOffThread() const override { return false; }
};

}  // namespace tessel
