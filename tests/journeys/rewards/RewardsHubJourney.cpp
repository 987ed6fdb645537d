/*
 * Follows rewards through the hub: a granted one that raises the lobby's badge and is collected,
 * the wheel opened from the list, and codes typed by hand. The server grants the rewards, knows
 * the codes and records each request, so the tests can tell a reward that is claimed from one that
 * is paid as its code is redeemed. Where the wheel or the chest could open unasked, their times
 * are set before the sign-in.
 */
#include "devserver/Fixtures.h"
#include "devserver/features/GoodsFeature.h"
#include "devserver/features/RewardsFeature.h"
#include "platform/system/Clock.h"
#include "protocol/account/AccountViewModel.h"
#include "rewards/hub/RewardClaimItem.h"
#include "support/AtRest.h"
#include "support/Journey.h"
#include "support/ShownTexts.h"
#include "ui/badges/UIBadge.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::rewards {
namespace {

class RewardsHubJourney : public Journey {
protected:
    qint64 Chips() { return server.Player().Number("coin"); }

    void Picture(const QString& name) {
        Advance(0.6);
        Screenshot("rewards-" + name);
    }

    SFSObject Await(const QString& cmd, size_t count = 1) {
        // Requests are counted from the start of the test, so a caller that expects a further one
        // passes the total. The newest is returned.
        WaitFor([&] { return server.Received(cmd).size() >= count; }, "the request " + cmd);
        return server.Received(cmd).back();
    }

    /// The row of a kind of reward that the list shows.
    RewardClaimItem* Row(REWARD_CLAIM_TYPES type) {
        // The first row of the kind is returned, or null if there is none, so callers check it
        // before they use it.
        for (RewardClaimItem* row : All<RewardClaimItem>()) {
            if (row->Reward() && row->Reward()->RewardType() == type) return row;
        }
        return nullptr;
    }

    int RewardsBadge() { return int(WaitFor("MainLobby/RewardsBtn")->findChild<UIBadge*>()->Count()); }

    /// Keeps the wheel and the chest from opening by themselves.
    void Calm() {
        // The time is in milliseconds: 3'600'000 puts the next spin an hour ahead.
        server.Player().SetVariables({{"next_spin_time", Clock::UtcMs() + 3'600'000}});
        server.Seed(R"({"account": {"lcr:long": 21600000}})");
    }

    void OpenHub() {
        Tap("MainLobby/RewardsBtn");
        WaitForMenu(Menus::GroupedReward);
        Advance(0.5);
    }
};

TEST_F(RewardsHubJourney, AGrantedRewardRaisesTheBadgeAndIsCollectedOnce) {
    Calm();
    SignIn();
    // The account may already have rewards waiting, as the loyalty row below shows, so the badge
    // is compared with this count and not with zero.
    const int before = RewardsBadge();
    // The reward is granted while the player is in the lobby, so the badge has to rise without a
    // new sign-in.
    server.Get<devserver::GoodsFeature>().Grant(
        server.Player(), devserver::FromJson(R"({"type": 3, "rewards": [{"productType": 1, "value2:long": 7500}]})"));
    WaitFor([&] { return RewardsBadge() == before + 1; }, "the badge to count the reward");

    OpenHub();
    RewardClaimItem* row = Row(REWARD_CLAIM_TYPES::SUPPORT);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(Row(REWARD_CLAIM_TYPES::LOYALTY_BONUS), nullptr);
    EXPECT_NE(Row(REWARD_CLAIM_TYPES::ADDICTION_COUNTER), nullptr);
    Picture("hub-list");

    const qint64 chips = Chips();
    Tap(row->findChild<QQuickItem*>("Collect"));
    // The second tap follows at once, and must neither send another claim nor pay another 7.500
    // chips.
    Tap(row->findChild<QQuickItem*>("Collect"));
    // The picture shows the balance that the reward leaves, with the gain still bright under it.
    WaitFor([this] { return BalancesAtRest(*this); }, "the balance to settle", 3);
    EXPECT_TRUE(std::ranges::any_of(FindAll("BalanceFlash"), [](const QQuickItem* flash) {
        return flash->opacity() > 0.9;
    })) << "the gain under the balance";
    // Only the beginning is compared, so the label may carry more after the amount.
    EXPECT_THAT(TextOf("ChipBalance"),
                testing::StartsWith(ProductStringUtils::ChipToString(chips + 7500).toStdString()));
    Screenshot("rewards-hub-claim");
    WaitUntilGone("RewardClaim");
    WaitForMenu(Menus::GroupedReward);
    EXPECT_EQ(server.Received("claim_reward").size(), 1u);
    EXPECT_EQ(Chips(), chips + 7500);
    Back();
    WaitForMenu(Menus::MainLobby);
    WaitFor([&] { return RewardsBadge() == before; }, "the badge to drop");
}

TEST_F(RewardsHubJourney, TheWheelOpenedFromTheListComesBackToTheList) {
    // With the spin already due, the wheel has a row of its own in the list.
    server.Player().SetVariables({{"next_spin_time", Clock::UtcMs() - 1000}});
    server.Seed(R"({"account": {"lcr:long": 21600000}})");
    SignIn();
    OpenHub();
    RewardClaimItem* wheel = Row(REWARD_CLAIM_TYPES::FORTUNE_WHEEL);
    ASSERT_NE(wheel, nullptr);
    // Collecting the row closes the hub behind the wheel.
    Tap(wheel->findChild<QQuickItem*>("Collect"));
    WaitForMenu(Menus::FortuneWheel);
    Advance(0.5);
    Back();
    WaitForMenu(Menus::GroupedReward);
    Advance(0.5);
    // The list's tab is open again, with its rows in sight.
    const RewardClaimItem* loyalty = Row(REWARD_CLAIM_TYPES::LOYALTY_BONUS);
    ASSERT_NE(loyalty, nullptr);
    EXPECT_TRUE(loyalty->isVisible());
    Screenshot("rewards-hub-back-from-wheel");
}

TEST_F(RewardsHubJourney, APromoCodePaysAndAWrongOneLocksTheButton) {
    server.Seed(R"({"promoCodes": {"CAY2026": [{"productType": 1, "value2:long": 12000}]}})");
    Calm();
    SignIn();
    OpenHub();
    Tap("GroupedReward/CashOutTab");
    Type("CashOut/Code", "NOPE");
    Tap("CashOut/Redeem");
    WaitFor("CashOut/Output");
    EXPECT_TRUE(Sees(Text("REDEEM_PROMO_CODE_RESULTS.FAILED")));
    EXPECT_FALSE(Get<Button>("CashOut/Redeem")->IsInteractable());
    Picture("cashout-failed");
    // This tap falls on the locked button. The count of one request below shows that it sent
    // nothing.
    Tap("CashOut/Redeem");
    EXPECT_EQ(server.Received("generic_redeem_code").size(), 1u);

    Advance(6);
    Tap("CashOut/Clear");
    // The code is seeded in capitals and typed in small letters. It reaches the server as typed
    // and is still accepted.
    Type("CashOut/Code", "cay2026");
    Tap("CashOut/Redeem");
    // The balance is read after the code has been sent and is found unchanged once the reward has
    // been shown: that screen adds nothing more, and no claim follows it.
    const qint64 chips = Chips();
    WaitForMenu(Menus::RewardClaim);
    WaitUntilGone("RewardClaim");
    EXPECT_EQ(Await("generic_redeem_code", 2).Get<QString>("code"), "cay2026");
    EXPECT_EQ(Chips(), chips);
    EXPECT_TRUE(server.Received("claim_reward").empty());

    Type("CashOut/Code", "ref12345");
    // Typing an invite code is enough to send this request. Redeem is not tapped here.
    Await("get_invite_code_device_config");
    WaitFor("CashOut/CashoutInfo");
    Picture("cashout-invite");

    Tap("GroupedReward/InviteTab");
    WaitForText("REF7K2M9");
    Tap("Invite/Copy");
    // The notice of the copy leaves the headline readable, also on the narrowest screen.
    const QSize own = Window().size();
    for (const QSize shape : {own, QSize(960, 720)}) {
        Resize(shape);
        Advance(0.6);
        ExpectNoticeLeavesReadable(*this, "Invite", Get<Label>("Invite/Headline")->Text());
    }
    Resize(own);
    Picture("invite");
}

}  // namespace
}  // namespace tessel::rewards
