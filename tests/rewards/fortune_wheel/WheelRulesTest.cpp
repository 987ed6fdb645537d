/*
 * Checks the rules behind the wheel and the code entry as plain static functions, without a scene:
 * where the wheel stops, how a prize is raised, which tab opens, what kind a code is and how long
 * failures lock.
 */
#include <gtest/gtest.h>

#include "rewards/codes/CashoutTab.h"
#include "rewards/fortune_wheel/BaseOfWheelTabItem.h"
#include "rewards/fortune_wheel/FortuneWheelMenu.h"
#include "rewards/fortune_wheel/FortuneWheelTabItem.h"

namespace tessel::rewards {
namespace {

TEST(WheelRulesTest, TheTargetIsTheMiddleOfTheWinningSlice) {
    // Eight slices take 45 degrees each, so slice 3 starts at 135 and its middle is 157.5. No
    // slices give 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(BaseOfWheelTabItem::TargetAngle(3, 8), 157.5f);
    EXPECT_FLOAT_EQ(BaseOfWheelTabItem::TargetAngle(0, 5), 36);
    EXPECT_FLOAT_EQ(BaseOfWheelTabItem::TargetAngle(0, 0), 0);
}

TEST(WheelRulesTest, AVideoRaisesThePrizeToTheNearestWholeAmount) {
    EXPECT_EQ(FortuneWheelTabItem::RaisedValue(1000, 1.5f), 1500);
    EXPECT_EQ(FortuneWheelTabItem::RaisedValue(5, 1.5f), 8);
    // Halves go to the even neighbour: 7.5 becomes 8 but 4.5 becomes 4, where std::round would
    // give 5.
    EXPECT_EQ(FortuneWheelTabItem::RaisedValue(3, 1.5f), 4);
    EXPECT_EQ(FortuneWheelTabItem::RaisedValue(750, 1), 750);
}

TEST(WheelRulesTest, TheSpecialTabOpensOnlyForAWaitingSpecialSpinOnSale) {
    using enum FORTUNE_WHEEL_TYPE;
    EXPECT_EQ(FortuneWheelMenu::DefaultTab(false, true, true), SPECIAL);
    // The first flag outweighs the other two.
    EXPECT_EQ(FortuneWheelMenu::DefaultTab(true, true, true), FREE);
    EXPECT_EQ(FortuneWheelMenu::DefaultTab(false, true, false), FREE);
    EXPECT_EQ(FortuneWheelMenu::DefaultTab(false, false, true), FREE);
}

TEST(WheelRulesTest, CodesWithTheInvitePrefixInAnyCaseAreInviteCodes) {
    using enum REDEEM_CODE_TYPE;
    EXPECT_EQ(CashoutTab::CodeTypeOf("ref7k2", "REF"), INVITE_CODE);
    // The prefix alone is enough, but it must be whole and stand at the start.
    EXPECT_EQ(CashoutTab::CodeTypeOf("REF", "REF"), INVITE_CODE);
    EXPECT_EQ(CashoutTab::CodeTypeOf("RE", "REF"), PROMO_CODE);
    EXPECT_EQ(CashoutTab::CodeTypeOf("XREF1", "REF"), PROMO_CODE);
    EXPECT_EQ(CashoutTab::CodeTypeOf("REF1", ""), PROMO_CODE);
}

TEST(WheelRulesTest, FailuresLockForTheNextWaitAndThenTheLastOne) {
    EXPECT_EQ(CashoutTab::WaitIndex(0, 3), 0);
    EXPECT_EQ(CashoutTab::WaitIndex(2, 3), 2);
    // With three waits the index stops at 2, so further failures never read past the list.
    EXPECT_EQ(CashoutTab::WaitIndex(3, 3), 2);
    EXPECT_EQ(CashoutTab::WaitIndex(7, 3), 2);
}

}  // namespace
}  // namespace tessel::rewards
