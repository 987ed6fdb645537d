/*
 * Spins a wheel in a small loaded scene and steps through time with Advance. One spin runs to its
 * end and reports it through its callback; the other is cut off by hiding the control, which must
 * drop both the angle and the callback.
 */
#include "rewards/fortune_wheel/FortuneWheelMoveControl.h"
#include "support/SceneTest.h"

namespace tessel::rewards {
namespace {

class WheelMotionTest : public SceneTest {
protected:
    FortuneWheelMoveControl* LoadWheel() {
        const QQuickItem* root = Load(R"(import Tessel.Rewards
            Item {
                width: 400; height: 400
                Item { id: disc; anchors.fill: parent }
                Item {
                    id: lamps
                    Picture { objectName: "GroupedLight" } Picture { objectName: "SingleLight" }
                    Picture { objectName: "GroupedLight" } Picture { objectName: "SingleLight" }
                }
                FortuneWheelMoveControl { disc: disc; lightsParent: lamps }
            })");
        // The pointer leads into the loaded scene, which owns the wheel; callers must not delete
        // it.
        return root->findChild<FortuneWheelMoveControl*>();
    }
};

TEST_F(WheelMotionTest, TheWheelSlowsOntoItsTargetAndTellsOnce) {
    FortuneWheelMoveControl* wheel = LoadWheel();
    int stops = 0;
    wheel->Run(157.5f, [&stops] { ++stops; });
    // Four whole turns come before the target: 1440 + 157.5 = 1597.5 degrees.
    EXPECT_FLOAT_EQ(wheel->TargetAngle(), 4 * 360 + 157.5f);
    Advance(3);
    EXPECT_TRUE(wheel->IsRunning());
    // Over 1000 of the 1597.5 degrees are done after three seconds, yet the wheel still runs: the
    // rest is the slowing down.
    EXPECT_GT(wheel->Angle(), 1000);
    Advance(8);
    EXPECT_FALSE(wheel->IsRunning());
    EXPECT_NEAR(wheel->Angle(), 1597.5f, 1);
    // Time after the stop gives a repeated callback the chance to show.
    Advance(2);
    EXPECT_EQ(stops, 1);
}

TEST_F(WheelMotionTest, HidingTheDiscMidSpinForgetsTheSpin) {
    FortuneWheelMoveControl* wheel = LoadWheel();
    int stops = 0;
    wheel->Run(90, [&stops] { ++stops; });
    Advance(1);
    Scene::SetActive(wheel, false);
    Scene::SetActive(wheel, true);
    EXPECT_FALSE(wheel->IsRunning());
    EXPECT_EQ(wheel->Angle(), 0);
    // Eleven seconds since the start, as long as the full spin above was given, so a callback that
    // survived the hiding would have come.
    Advance(10);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(wheel->GetNextIndex(0), 1);
    EXPECT_EQ(wheel->GetPreviousIndex(1, 3), 0);
}

}  // namespace
}  // namespace tessel::rewards
