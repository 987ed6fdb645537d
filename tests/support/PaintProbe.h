#pragma once

#include <QQuickItem>

namespace tessel {

/// An item over the whole window that paints nothing but counts the frames in which the renderer paints any part of
/// it, that is, in which something beneath what lies over it is painted again.
class PaintProbe : public QQuickItem {
public:
    explicit PaintProbe(QQuickItem* parent);

    int Paints() const { return *paints; }
    void Reset() { *paints = 0; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    std::shared_ptr<int> paints = std::make_shared<int>(0);
};

}  // namespace tessel
