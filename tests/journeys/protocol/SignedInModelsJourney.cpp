/*
 * Signs a player in against the development server and checks that the screens show what that
 * server holds: name, chips, level, timed features and rewards. The tests change values on the
 * server's player, before or after signing in, and then read the texts on screen. A change made
 * after signing in touches nothing on the client directly, so a text that follows it proves that
 * the news came over the line.
 */
#include "app/GameManager.h"
#include "app/utils/DateUtils.h"
#include "devserver/Fixtures.h"
#include "devserver/features/GoodsFeature.h"
#include "platform/system/Clock.h"
#include "protocol/account/AccountViewModel.h"
#include "support/Journey.h"
#include "ui/badges/UIBadge.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

using devserver::FromJson;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class SignedInModelsJourney : public Journey {
protected:
    // Asks for the connection as well as the menu, so a lobby that shows while the game is still
    // offline does not pass.
    void WaitForLobby() {
        const auto isIn = [] { return MenuManager::IsMenuShowing(Menus::MainLobby) && !GameManager::IsOffline(); };
        WaitFor(isIn, "the lobby, signed in");
    }

    int RewardsBadge() { return int(WaitFor("MainLobby/RewardsBtn")->findChild<UIBadge*>()->Count()); }
};

TEST_F(SignedInModelsJourney, TheLobbyShowsTheServersAccountAndFollowsItsChipsAtOnce) {
    server.Player().SetVariables(FromJson(R"({"name": "Nazlı Erkan", "coin:double": 12345, "level": 7})"));
    SignIn();
    Skip(1);
    EXPECT_EQ(TextOf("MyName"), "NAZLI ERKAN");
    EXPECT_THAT(TextOf("ChipBalance"), StartsWith(Figure("$12.345").toStdString()));
    EXPECT_EQ(TextOf("MyLevel"), "7");

    Tap("Game_BIDDING/SelectTable");
    WaitForMenu(Menus::RoomSelection);
    EXPECT_EQ(TextOf("Stake/Value"), "$500");
    Back();
    WaitForMenu(Menus::MainLobby);

    server.Player().SetVariables(FromJson(R"({"coin:double": 20345})"));
    WaitFor([this] { return TextOf("ChipBalance").starts_with(Figure("$20.345").toStdString()); }, "the new balance",
            2);
}

TEST_F(SignedInModelsJourney, AFeatureCountsDownByTheServersClockWhenTheDevicesIsWrong) {
    // The device's clock runs an hour fast.
    server.faults.clockAheadMs = -DateUtils::msPerHour;
    SFSObject owned;
    // Two minutes from now by the server's clock. If the device reads 13:00, the server reads
    // 12:00 and the feature ends at 12:02; the device's clock alone would call it over 58 minutes
    // ago.
    owned.Put("remove_ads_finish_time", Clock::UtcMs() - DateUtils::msPerHour + 2 * DateUtils::msPerMinute);
    server.Player().SetVariables(owned);
    SignIn();
    Tap("MyPhoto");
    WaitForMenu(Menus::MiniProfile);
    Tap("FeaturesTab");
    Advance(0.5);
    EXPECT_THAT(TextOf("Features"), HasSubstr("00:01:5"));
    Screenshot("own-features-server-clock");

    Skip(120);
    EXPECT_THAT(TextOf("Features"), Not(HasSubstr("00:0")));
    EXPECT_THAT(TextOf("Features"), HasSubstr(Text("MINI_PROFILE.FEATURES.NOT_OWNED").toStdString()));
}

TEST_F(SignedInModelsJourney, SigningInAgainShowsFreshValuesAndEachPushActsOnce) {
    AllowLog("remote host closed");
    SignIn();
    Skip(1);
    // Holding the first model keeps it alive past the second sign-in, so its address cannot be
    // reused and its rewards can still be counted at the end.
    const std::shared_ptr<AccountViewModel> first = GameManager::Account();
    server.Player().DropLine();
    WaitForMenu(Menus::Reconnect);
    server.Player().SetVariables(FromJson(R"({"coin:double": 777000, "level": 9})"));
    WaitForLobby();
    Skip(1);
    EXPECT_NE(GameManager::Account(), first);
    EXPECT_THAT(TextOf("ChipBalance"), StartsWith(Figure("$777.000").toStdString()));
    EXPECT_EQ(TextOf("MyLevel"), "9");

    const int before = RewardsBadge();
    const size_t heldByTheFirst = first->ClaimableRewards().size();
    server.Get<devserver::GoodsFeature>().Grant(
        server.Player(), FromJson(R"({"type": 3, "rewards": [{"productType": 1, "value2:long": 7500}]})"));
    WaitFor([&] { return RewardsBadge() == before + 1; }, "the badge to count the reward");
    Skip(2);
    // A push handled twice would bring the badge to before + 2; the two seconds give a late second
    // count time to show.
    EXPECT_EQ(RewardsBadge(), before + 1);
    EXPECT_EQ(first->ClaimableRewards().size(), heldByTheFirst);
}

}  // namespace
}  // namespace tessel
