/*
 * Checks how copies of a QML template are made, handed out, reused and removed, and how a
 * displayed amount counts towards a new one. A copy counts as taken while it is active itself, so
 * switching it off is what returns it to its pool. The pool and CreateObjects both prefer an
 * existing copy to a new one.
 */
#include "app/pools/ObjectPool.h"

#include "app/utils/SceneUtils.h"
#include "platform/scene/SceneNode.h"
#include "support/SceneTest.h"

namespace tessel {
namespace {

class Pools : public SceneTest {
protected:
    SceneNode* parent = Load<SceneNode>(R"(SceneNode {
        objectName: "list"
        property Component row: Rectangle { objectName: "row"; width: 10; height: 10 }
    })");
    // Read from the loaded parent, so it has to be declared after it: members are initialised in
    // the order of their declaration.
    QQmlComponent* row = parent->property("row").value<QQmlComponent*>();
};

TEST_F(Pools, HandOutFreeCopiesUpToTheLimit) {
    ObjectPool pool(row, parent, 3, 5, false);
    // Five is the limit, and the sixth place in the list is null rather than missing. Callers must
    // expect null among the objects.
    const QList<QQuickItem*> first = pool.GetObjects(6);
    EXPECT_EQ(first.indexOf(nullptr), 5);

    // Whether a copy is free does not depend on its parent.
    parent->SetActive(false);
    EXPECT_EQ(pool.GetObject(), nullptr);
    pool.ResetObjects();
    EXPECT_EQ(pool.GetObjects(6), first);
}

TEST_F(Pools, ShrinkSparesWhatIsInUse) {
    ObjectPool pool(row, parent, 3, 0, true);
    const QList<QQuickItem*> copies = pool.GetObjects(8);
    // Copies 4, 5 and 7 are free and go. Copy 0 is free as well but stays, lying within the 3 the
    // pool was created with; 1, 2, 3 and 6 are in use.
    for (const int index : {0, 4, 5, 7}) Scene::SetActive(copies[index], false);
    pool.Shrink();
    EXPECT_EQ(pool.PooledObjects(), QList({copies[0], copies[1], copies[2], copies[3], copies[6]}));
    pool.Dispose();
    Step();
    EXPECT_TRUE(parent->childItems().isEmpty());
}

TEST_F(Pools, CreateObjectsOnlyEverGrows) {
    QList<QQuickItem*> all, active;
    int made = 0;
    // Three copies are made, then all are switched off, then the first two are used again. The
    // callback runs for new copies, so it is called three times in all.
    for (const int count : {3, 0, 2})
        EngineUtils::CreateObjects(count, row, parent, all, active, [&](auto*) { ++made; });
    EXPECT_EQ(made, 3);
    EXPECT_EQ(active, all.first(2));
    EXPECT_EQ(FindAll("row").size(), 2);
    EXPECT_EQ(EngineUtils::GetObjectPathInScene(all[0], 2), "list/row");

    Scene::SetCanvasPosition(all[0], {20, 30});
    Scene::SetCanvasPosition(all[1], {50, 10});
    // Positions mark the centre of each 10 by 10 copy: 50 plus 5 gives the right edge at 55, and
    // 30 plus 5 the lower edge at 35.
    EXPECT_EQ(EngineUtils::CalculateCombinedBound(parent), QRectF(0, 0, 55, 35));
}

TEST_F(SceneTest, CountToStartsAtTheOldAmountAndEndsAtTheNew) {
    QList<qint64> shown;
    RoutineSet routines;
    // The second argument is the change, not the target. At the start 1000 is shown with -300 to
    // come, and the two add up to 700 at each step.
    routines.Start(EnumerableUtils::CountTo(1000, -300, [&](qint64 amount, qint64 toCome) {
        EXPECT_EQ(amount + toCome, 700);
        shown.append(amount);
    }));
    Advance(2);
    EXPECT_GT(shown.size(), 30);
    EXPECT_EQ(shown.first(), 1000);
    EXPECT_EQ(shown.last(), 700);
}

}  // namespace
}  // namespace tessel
