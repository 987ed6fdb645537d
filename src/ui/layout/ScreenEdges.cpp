/*
 * Handles overlap with the left and right screen edges: the limiter measures its own bounds and
 * moves itself, while the SafeArea function only returns a shifted position.
 */
#include "ui/layout/ScreenEdges.h"

#include "platform/scene/Stage.h"
#include "platform/system/Error.h"

namespace tessel {

void UIScreenOverflowLimiter::CheckOverflow() {
    const Stage& stage = Stage::Current();
    const QRectF bounds = Scene::CanvasBounds(this);
    for (const double edge : {bounds.left(), bounds.right()}) {
        const float x = stage.CanvasToScreen({float(edge), 0}).x();
        // Negative past the left edge, positive past the right, zero inside: with a screen 1080
        // wide, x = 1100 gives 20.
        const float overflow = x - std::clamp(x, 0.f, stage.ScreenSize().x());
        if (overflow != 0) return SetPosition(Position() + QVector2D(offset - overflow, 0));
    }
}

QVector2D SafeArea::GetUnsymmetricalNotchScreenOffset(QVector2D pos) {
    const QVector2D screen = Stage::Current().ScreenSize();
    const QRectF safe = Stage::Current().SafeArea();
    if (screen.x() < 1 || screen.y() < 1) throw Error("GetAnhorValues are not correctly found!");
    if (std::min({safe.left(), safe.right(), safe.top(), safe.bottom()}) < 0)
        throw Error("GetAnhorValues are not correct found!");

    const double leftInset = safe.left() / screen.x();
    const double rightInset = std::max(1 - safe.right() / screen.x(), 0.0);
    if (leftInset > 0 && rightInset > 0) return pos;
    constexpr double share = 0.25;
    // With a screen 2000 wide and a safe area from 100 to 2000, x grows by 0.25 * 0.05 * 1900 =
    // 23.75; a notch on the right makes the shift negative.
    return pos + QVector2D(float(share * (leftInset - rightInset) * safe.width()), 0);
}

}  // namespace tessel
