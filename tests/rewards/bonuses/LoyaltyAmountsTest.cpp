/*
 * Checks the sums of the loyalty bonus and the states of its ladder's steps through static
 * functions, so no menu has to be opened. The amounts come from a daily reward record parsed from
 * JSON.
 */
#include <gtest/gtest.h>

#include "devserver/Fixtures.h"
#include "rewards/bonuses/AddictionCounterItem.h"
#include "rewards/bonuses/LoyaltyBonusMenu.h"

namespace tessel::rewards {
namespace {

using devserver::FromJson;

TEST(LoyaltyAmountsTest, TheBonusAddsTheDayTheLevelAndTheBuddies) {
    const DailyRewardViewModel record(FromJson(R"({"loyaltyIndex": 2, "level": 10, "fbBuddyCount": 3,
        "rewardedVideoMultiplier:float": 1.0, "levelReward": {"productType": 1, "value2": 100},
        "friendReward": {"productType": 1, "value2": 500},
        "loyaltyRewards": [{"productType": 1, "value2": 500}, {"productType": 1, "value2": 1000},
                           {"productType": 1, "value2": 2000}, {"productType": 1, "value2": 3000}]})"));
    const auto amounts = LoyaltyBonusMenu::AmountsOf(record);
    // Index 2 pays 2000, level 10 pays 10 * 100 = 1000 and three buddies pay 3 * 500 = 1500,
    // together 4500. The video's multiplier comes on top of the bonus: 4500 * (1 + 1.0) = 9000.
    EXPECT_EQ(amounts.totalBonus, 4500);
    EXPECT_EQ(amounts.watchBonus, 9000);
}

TEST(LoyaltyAmountsTest, LargeAmountsDoNotOverflowAndAnEmptyLadderPaysNoDailyPart) {
    const DailyRewardViewModel record(FromJson(R"({"level": 3000, "levelReward": {"productType": 1, "value2": 1000000},
        "rewardedVideoMultiplier:float": 0.5, "loyaltyRewards": []})"));
    const auto amounts = LoyaltyBonusMenu::AmountsOf(record);
    EXPECT_EQ(amounts.daily, 0);
    // 3000 * 1,000,000 exceeds a 32-bit int's 2,147,483,647, so the product itself must be made in
    // 64 bits. The video then gives 3,000,000,000 * 1.5.
    EXPECT_EQ(amounts.totalBonus, 3'000'000'000);
    EXPECT_EQ(amounts.watchBonus, 4'500'000'000);
}

TEST(LoyaltyAmountsTest, TheLadderMarksDoneTheNextAndTheLaterSteps) {
    using enum AddictionCounterItem::STEP_STATE;
    // With the index at 2, steps 0 and 1 are collected, step 2 is next and the rest come later.
    const AddictionCounterItem::STEP_STATE expected[] = {COLLECTED, COLLECTED, NEXT_COLLECT, AFTER_NEXT_COLLECT,
                                                         AFTER_NEXT_COLLECT};
    for (int step = 0; step < 5; ++step) EXPECT_EQ(AddictionCounterItem::StateOf(step, 2), expected[step]) << step;
}

}  // namespace
}  // namespace tessel::rewards
