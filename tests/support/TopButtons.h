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

/// Checks that the table's top buttons stand in one row in every shape, each at least a fingertip wide and in reach,
/// inside the screen and clear of the far seat and of the table's information, with a gap. A button drawn smaller than
/// a finger's target still takes a touch as far below it as a full one would reach, and one beside it as far as the
/// middle of the gap to its neighbour. The window takes its own shape again afterwards.
inline void ExpectTopButtonsInOneRow(Driver& driver, int least = 1) {
    constexpr double fingertip = 40;
    constexpr double target = 56;
    constexpr double gap = 2;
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
            const auto takes = [&](QPointF local) {
                const QPointF point = button->mapToScene(local);
                const SceneNode* front = Pointer::HitsAt(Stage::Current().WindowToScreen(point)).value(0);
                return front && (front == button || button->isAncestorOf(front));
            };
            const double below = button->height() + (target - button->height()) / 2 - 0.5;
            EXPECT_TRUE(takes({button->width() / 2, below})) << name << " takes no touch just below it";
            EXPECT_TRUE(takes({button->width() + gap / 2 - 0.5, button->height() / 2})) << name << " beside it";
        }
        const QRectF taken = Scene::CanvasBounds(row).adjusted(-gap, -gap, gap, gap);
        for (const char* part : {"SeatFar/Photo", "SeatFar/NamePlate", "TableInfo"}) {
            for (const QQuickItem* item : driver.FindAll(part)) {
                EXPECT_FALSE(taken.intersects(Scene::CanvasBounds(item))) << part;
            }
        }
    }
    driver.Resize(own);
    driver.Advance(0.1);
}

}  // namespace tessel
