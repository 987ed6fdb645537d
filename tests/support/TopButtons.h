#pragma once

#include <gtest/gtest.h>

#include <QQuickItem>

#include <algorithm>

#include "platform/scene/Pointer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "platform/scene/widgets/Button.h"
#include "support/Driver.h"
#include "support/ShownTexts.h"

namespace tessel {

/// Checks that `button` takes the touches over `area`, in its own units, where the window shows it, and none half a
/// unit beyond any of its sides.
inline void ExpectTouchArea(Driver& driver, Button* button, const QRectF& area) {
    const std::string name = button->objectName().toStdString();
    const QRectF window({0, 0}, driver.Window().size());
    const auto takes = [&](QPointF local) {
        const QPointF point = button->mapToScene(local);
        const SceneNode* front = Pointer::HitsAt(Stage::Current().WindowToScreen(point)).value(0);
        return front && (front == button || button->isAncestorOf(front));
    };
    const QRectF inside = area.adjusted(0.5, 0.5, -0.5, -0.5);
    constexpr int steps = 8;
    for (int column = 0; column <= steps; ++column) {
        for (int row = 0; row <= steps; ++row) {
            const QPointF local(inside.left() + inside.width() * column / steps,
                                inside.top() + inside.height() * row / steps);
            if (!window.contains(button->mapToScene(local))) continue;
            EXPECT_TRUE(takes(local)) << name << " takes no touch at " << local.x() << ", " << local.y();
        }
    }
    const QPointF middle = area.center();
    const QRectF beyond = area.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const QPointF local : {QPointF(beyond.left(), middle.y()), QPointF(beyond.right(), middle.y()),
                                QPointF(middle.x(), beyond.top()), QPointF(middle.x(), beyond.bottom())}) {
        if (!window.contains(button->mapToScene(local))) continue;
        EXPECT_FALSE(takes(local)) << name << " takes a touch beyond its area at " << local.x() << ", " << local.y();
    }
}

/// Checks that the table's top buttons stand in one row in every shape, each at least a fingertip wide and in reach,
/// inside the screen and clear of the far seat and of the table's information, with a gap. A button drawn smaller than
/// a finger's target takes every touch over an area as tall as a full one about its middle, and as wide as its place in
/// the row, to the middle of the gap on each side, and none beyond it; the row spreads over the room that the far seat
/// leaves it, so that this area is as wide as six buttons and the connection's sign leave each there, 44 at least. The
/// window takes its own shape again afterwards, and what follows it comes to rest.
inline void ExpectTopButtonsInOneRow(Driver& driver, int least = 1) {
    constexpr double fingertip = 40;
    constexpr double target = 56;
    // Beside the far seat's name at a card table the row has 300 units: six buttons of 40 and the sign of 32 leave
    // each button 4.7 more.
    constexpr double leastTouchWidth = 44;
    const QSize own = driver.Window().size();
    for (const QSize shape : everyShape) {
        SCOPED_TRACE(shape.width());
        driver.Resize(shape);
        driver.Advance(0.1);
        QQuickItem* row = driver.WaitFor("TopButtons");
        const QList<Button*> buttons = driver.All<Button>(row);
        ASSERT_GE(buttons.size(), least);
        // Canvas y runs upwards, from the middle.
        const QVector2D size = Stage::Current().CanvasSize();
        const QRectF screen(-size.x() / 2, -size.y() / 2, size.x(), size.y());
        const double middle = Scene::CanvasBounds(buttons.first()).center().y();
        for (Button* button : buttons) {
            const std::string name = button->objectName().toStdString();
            const QRectF bounds = Scene::CanvasBounds(button);
            EXPECT_NEAR(bounds.center().y(), middle, 0.5) << name << " stands on another row";
            EXPECT_GE(std::min(bounds.width(), bounds.height()), fingertip) << name;
            EXPECT_TRUE(screen.contains(bounds)) << name;
            EXPECT_TRUE(driver.ReachablePoint(button)) << name;
            if (button->height() >= target) continue;
            const double gap = row->property("spacing").toDouble();
            EXPECT_GE(button->width() + gap, leastTouchWidth) << name;
            ExpectTouchArea(driver, button, {-gap / 2, (button->height() - target) / 2, button->width() + gap, target});
        }
        constexpr double gap = 2;
        const QRectF taken = Scene::CanvasBounds(row).adjusted(-gap, -gap, gap, gap);
        for (const char* part : {"SeatFar/Photo", "SeatFar/NamePlate", "TableInfo"}) {
            for (const QQuickItem* item : driver.FindAll(part)) {
                EXPECT_FALSE(taken.intersects(Scene::CanvasBounds(item))) << part;
            }
        }
    }
    driver.Resize(own);
    driver.SettleAfterResize();
}

}  // namespace tessel
