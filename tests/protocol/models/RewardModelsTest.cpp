/*
 * Builds reward, mission and account models from literals or small JSON objects and checks what
 * they derive: texts, sort order, dates, locks and defaults. Countdowns and lock periods are
 * tested by moving the shared clock with Clock::Advance, which takes seconds, so a model must be
 * asked again after each step to show its new state. The account messages at the end need no
 * fixture, as they only map fields.
 */
#include "protocol/account/AccountMessages.h"
#include "protocol/account/SetAnalyticDimensionsViewModel.h"
#include "protocol/missions/MissionFactory.h"
#include "protocol/models/ModelsFixture.h"
#include "protocol/rewards/DailyReward.h"
#include "protocol/rewards/RewardDetails.h"
#include "protocol/rewards/VideoSeriesResponse.h"

namespace tessel {
namespace {

using enum PRODUCT_TYPES;
using RewardModelsTest = ModelsFixture;

TEST_F(RewardModelsTest, AnAmountReadsInItsOwnUnit) {
    // The texts are made while this array is built, all in the language that is current then. The
    // short form turns 1,200,000 into $1.2M but leaves 99,999 written out, and product type 2
    // falls back to a bare "Reward" without its amount.
    const std::pair<QString, const char*> cases[] = {
        {ProductItem(CHIP, 1'250'000).ToString(), "$1,250,000 Chips"},
        {ProductItem(CHIP, 1'200'000).ToStringProductValue(true, false), "$1.2M"},
        {ProductItem(TESSEL_MONEY, 99'999).ToStringProductValue(true, false), "99,999"},
        {ProductItem(MEGAPHONE, 1).ToStringProductValue(false, false), "1 item"},
        {ProductItem(MEGAPHONE, 3).ToStringProductValue(false, false), "3 items"},
        {ProductItem(PRODUCT_TYPES(2), 5).ToString(), "Reward"},
        {ProductItem(KNOCKOUT_HEALTH, 3).GetLocalizatedText(), "Tournament lives: 3"},
        {ProductItemUtils::ToStringProductGroup({{CHIP, 1}, {CHIP, 2}}), "$1 Chip\n$2 Chips"},
        {ProductItem(TESSEL_MONEY, 1).ToString(), "1 Tessel Coin"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text.toStdString(), expected);
    // Fails through the log when a product has no name.
    for (const PRODUCT_TYPES type : EnumValues<PRODUCT_TYPES>()) ProductItem(type, 86'400'000).ToString();
}

TEST_F(RewardModelsTest, CollapsingSumsByTypeInFirstSeenOrder) {
    // The second CHIP entry joins the first, 100 + 50 = 150, and keeps the first one's place ahead
    // of TESSEL_MONEY.
    EXPECT_THAT(ProductItem::ToCollapse({{CHIP, 100}, {TESSEL_MONEY, 5}, {CHIP, 50}}),
                ElementsAre(ProductItem(CHIP, 150), ProductItem(TESSEL_MONEY, 5)));
}

TEST_F(RewardModelsTest, AMissionDescribesItsConditions) {
    const auto describe = [](const char* json) {
        return MissionFactory::CreateMission(FromJson(json))->Description().toStdString();
    };
    // A multiplier of 1.04 adds no words here, while the 2 of the type 4 mission below adds the
    // odds. A target of 1 reads "once" instead of a number.
    EXPECT_EQ(describe(R"({"type": 5, "target": 3, "multiplier": 1.04})"), "Spin the slot machine 3 times");
    EXPECT_EQ(describe(R"({"type": 5, "target": 1})"), "Spin the slot machine once");
    EXPECT_EQ(
        describe(
            R"({"type": 4, "progressType": 1, "target": 5000, "multiplier": 2, "expectedProductItem": {"productType": 1, "value2": 100}})"),
        "Win $5,000 in total on the horses (at least $100 on a horse), at odds of 2 or more");

    // Turkish puts the count first, and a sentence starts with a capital whatever word a parameter brings.
    Localization::SetLanguageCode("turkish");
    PassPlainFrames();
    // The same count is "Bir kez" when it opens the sentence and "bir kez" inside it, as in the
    // wheel's mission below.
    EXPECT_EQ(describe(R"({"type": 1, "target": 1, "gameType": 13})"), "Bir kez Okey 101 oyna");
    EXPECT_EQ(describe(R"({"type": 2, "target": 3})"), "3 kez kazan");
    EXPECT_EQ(describe(R"({"type": 11, "target": 1})"), "Şans çarkını bir kez çevir");
}

TEST_F(RewardModelsTest, AScreensOwnRowComesFirstOnceItsCountdownEnds) {
    // The 5000 is in milliseconds, since the countdown below reads five seconds.
    const BaseOfRewardResponse row(REWARD_CLAIM_TYPES::FORTUNE_WHEEL, 5000);
    const auto parcel = ParseAs<BaseOfRewardResponse>({});
    // A positive result sorts the row behind the parcel while it still counts down. The sign turns
    // at exactly five seconds, so a countdown of zero already counts as ended.
    EXPECT_GT(row.CompareTo(&parcel), 0);
    EXPECT_EQ(row.RemainingCountdown()->ToStringHHMMSS(), "00:05");
    Clock::Advance(5);
    EXPECT_LT(row.CompareTo(&parcel), 0);
}

TEST_F(RewardModelsTest, ARewardsDateMustBeWellFormed) {
    const auto prize =
        ParseAs<BaseOfRewardResponse>(FromJson(R"({"type": 1, "details": {"leaderboardDate": "20260310"}})"));
    // Type 1 has its details read as a leaderboard's, with the date as eight digits: 20260310 is
    // 10 March 2026.
    EXPECT_EQ(prize.DetailsAs<LeaderboardRewardDetails>()->LeaderboardDate(), QDate(2026, 3, 10));
    // Details without their fields make the parse itself throw, so the caller gets no half-filled
    // reward.
    EXPECT_THROW(ParseAs<BaseOfRewardResponse>(FromJson(R"({"type": 17, "details": {}})")), Error);
}

TEST_F(RewardModelsTest, TheDailyRewardStaysOnItsLadderAndReopensAfterADay) {
    DailyRewardViewModel daily(FromJson(R"({"isClaimable": true, "loyaltyIndex": 9, "loyaltyRewards": [{}, {}]})"));
    // Index 9 is beyond a ladder of two rewards and is held at the last one, index 1.
    EXPECT_EQ(daily.LoyaltyIndex(), 1);
    // Claiming closes the reward at once in the model, and 24 * 3600 = 86,400 seconds later it
    // opens again without new data.
    daily.ClaimReward();
    EXPECT_FALSE(daily.IsClaimable());
    Clock::Advance(24 * 3600);
    EXPECT_TRUE(daily.IsClaimable());
}

TEST_F(RewardModelsTest, AFinishedVideoSeriesIsLockedUntilItsPeriodEnds) {
    // Progress 2 equals the number of steps, so the series is finished, and the remaining 1000 ms
    // keep it locked.
    const auto series = ParseAs<VideoSeriesResponse>(
        FromJson(R"({"p": 2, "rt:long": 1000, "s": {"r": [[{"value2": 1}], [{"value2": 2}]]}})"));
    EXPECT_TRUE(series.IsLockedForTimePeriods());
    // While locked, the last step stands in for a next one that doesn't exist. After the period
    // the same const object answers with the first step, because it works from the clock and not
    // from a stored state.
    EXPECT_EQ(series.GetNextStepRewards().at(0).Value(), 2);
    Clock::Advance(1);
    EXPECT_FALSE(series.IsLockedForTimePeriods());
    EXPECT_EQ(series.GetNextStepRewards().at(0).Value(), 1);
}

TEST(AccountMessages, TellAbsentFromEmptyAndFalse) {
    const SFSObject attribution = SetAdjustAttributeRequest({.campaign = ""}).Params();
    // Fields left unset are still sent, as nulls, so the count is ten although only the campaign
    // was given.
    EXPECT_EQ(attribution.Size(), 10);
    EXPECT_TRUE(attribution.IsNull("idfa"));
    EXPECT_FALSE(attribution.IsNull("campaing"));

    const auto link = ParseAs<AccountLinkingResponse>(FromJson(R"({"currentProfile": {}})"));
    // A reply without a result reads as ERROR, an empty profile object still yields a profile with
    // a default id, and an absent one yields no profile.
    EXPECT_EQ(link.LinkResult(), ACCOUNT_LINK_RESULT::ERROR);
    EXPECT_EQ(link.CurrentProfile()->TesselId(), 109338111);
    EXPECT_FALSE(link.AlreadyLinkedProfile());

    const auto dimensions = ParseAs<SetAnalyticDimensionsViewModel>({{"d1Retained", false}});
    // A false that was sent must stay distinct from a value that never came, hence three states
    // and not a bool.
    EXPECT_EQ(dimensions.D1Retained(), AnalyticResultTypes::False);
    EXPECT_EQ(dimensions.D7Retained(), AnalyticResultTypes::NotAvaiable);
}

}  // namespace

}  // namespace tessel
