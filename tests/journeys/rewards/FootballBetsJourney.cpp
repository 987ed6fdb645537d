/*
 * Places bets on football matches and follows them from the tap on the odds, through the question
 * that confirms them, to the server's record and the payout. The tests steer the matches from the
 * server's side, by settling one or closing its betting, and watch the board react. Requests are
 * counted as well as chips, so that a bet or a claim sent twice is caught even if the balance
 * looks right.
 */
#include "app/localization/Localization.h"
#include "app/utils/PlayerPrefsUtils.h"
#include "journeys/rewards/MiniGamesJourney.h"
#include "rewards/football/FootballBetsMenu.h"
#include "support/AtRest.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::rewards {

namespace {

class FootballBetsJourney : public MiniGamesJourney {
protected:
    // The menu shows before its matches have come, so the board's own state is awaited too; rows
    // looked up earlier could be missing.
    void OpenBoard() {
        SignIn();
        Tap("FootballBetsBtn");
        WaitForMenu(Menus::FootballBets);
        WaitFor([&] { return Board().MachineState() == MACHINE_STATES::READY; }, "the matches");
    }

    FootballBetsMenu& Board() { return *Get<FootballBetsMenu>("FootballBets"); }
    devserver::MiniGamesFeature& Feature() { return server.Get<devserver::MiniGamesFeature>(); }

    // Rows that hold no match are passed over. Null means that the match is not on the board,
    // which the tests also use as a result in itself.
    FootballBetItem* RowOf(int matchId) {
        for (FootballBetItem* row : All<FootballBetItem>())
            if (row->Match() && row->Match()->id == matchId) return row;
        return nullptr;
    }
    // Looks the row up afresh at each call, so no test holds on to a row that the board may have
    // replaced. The side is the option's object name: BetHome, BetDraw or BetAway.
    BetItemForOption& Option(int matchId, const QString& side) {
        return *Require(RowOf(matchId), "the match's row")->findChild<BetItemForOption*>(side);
    }
};

TEST_F(FootballBetsJourney, AConfirmedBetShowsOnItsButtonAndInMyBetsAndItsWinIsCollectedOnce) {
    OpenBoard();
    Picture("football-top");
    EXPECT_EQ(TextOf("FootballBets/Yesterday"), Figure("$48.250.000").toStdString());
    Tap("FootballBets/TodayMatches");
    Advance(0.3);
    ASSERT_TRUE(RowOf(101));
    EXPECT_EQ(Option(101, "BetHome").findChild<Label*>("Odds")->Text(), Localization::Culture().toString(1.85, 'f', 2))
        << "odds in the language's own decimals";
    const qint64 start = Chips();

    Tap(&Option(101, "BetHome").Press());
    WaitForMenu(Menus::AreYouSureBox);
    Picture("football-confirm");
    Tap("AreYouSureBox/Yes");
    WaitFor([&] { return server.Received("make_football_bet").size() == 1; }, "the bet");
    const SFSObject bet = server.Received("make_football_bet").back();
    EXPECT_EQ(bet.Get<int>("matchId"), 101);
    EXPECT_EQ(bet.Get<int>("betType"), 1);
    EXPECT_EQ(bet.Get<int>("configIndex"), 5);
    // This rests on the fixture's balance: for 5.000 to be within 2%, the player must hold at
    // least 250.000 chips.
    const qint64 stake = 5000;  // the largest step within 2% of the balance
    WaitFor([&] { return Option(101, "BetHome").looks == int(BetItemForOption::LOOKS::BETTED); },
            "the bet on its button");
    EXPECT_EQ(Chips(), start - stake);
    EXPECT_FALSE(PlayerPrefsUtils::GetBool(FootballBetsMenu::dontAskAgainKey, false));
    // The spend flashes under the balance while it counts down, and is gone soon after.
    const auto flashing = [this] {
        // A flash that is present but fully transparent does not count.
        return std::ranges::count_if(FindAll("BalanceFlash"),
                                     [](const QQuickItem* flash) { return flash->opacity() > 0; });
    };
    EXPECT_GT(flashing(), 0);
    // The picture shows the balance that the spend leaves, not one on its way there.
    WaitFor([this] { return BalancesAtRest(*this); }, "the balance to settle", 3);
    EXPECT_THAT(TextOf("ChipBalance"),
                testing::StartsWith(ProductStringUtils::ChipToString(start - stake).toStdString()));
    Screenshot("mini-games-football-betted");
    Advance(2.1);
    EXPECT_EQ(flashing(), 0);

    Tap("FootballBets/MyBets");
    WaitFor([&] { return RowOf(101) != nullptr; }, "the bet in my bets");
    EXPECT_EQ(Board().FootballBets().size(), 1u);

    Feature().SettleMatch(server.Player(), 101, 2, 1);
    WaitFor("FootballBets/Collect");
    EXPECT_FALSE(RowOf(101)) << "a settled match leaves the board for its reward";
    Picture("football-settled");
    // The odds pass through a float, as 1.85f is not exactly 1.85, and rounding takes care of the
    // difference: 5.000 * 1.85 gives 9.250. The player ends 4.250 above the start.
    const qint64 won = qint64(std::llround(stake * double(1.85f)));
    Tap("FootballBets/Collect");
    WaitFor([&] { return server.Received("claim_reward").size() == 1; }, "the claim");
    WaitForMenu(Menus::FootballBets, 10);
    Advance(1);
    EXPECT_EQ(server.Received("claim_reward").size(), 1u) << "a claim is sent once";
    EXPECT_EQ(Chips(), start - stake + won);
}

TEST_F(FootballBetsJourney, BettingClosesAtKickOffAndTheQuestionCanBeSkippedForGood) {
    // Set before signing in, so the board opens with the near kick-off. Both bets must be placed
    // within these eight seconds.
    Feature().CloseBettingIn(102, 8'000);
    OpenBoard();
    Tap("FootballBets/TodayMatches");
    Advance(0.3);
    ASSERT_TRUE(RowOf(102));
    Tap(&Option(102, "BetAway").Press());
    WaitForMenu(Menus::AreYouSureBox);
    Tap("AreYouSureBox/CheckBox");
    Tap("AreYouSureBox/Yes");
    WaitFor([&] { return server.Received("make_football_bet").size() == 1; }, "the bet");
    EXPECT_TRUE(PlayerPrefsUtils::GetBool(FootballBetsMenu::dontAskAgainKey, false));
    // The second bet waits until the buttons work again after the first; a tap on a locked board
    // would send nothing.
    WaitFor([&] { return Board().ButtonsActive(); }, "the board to unlock");

    Tap(&Option(102, "BetDraw").Press());
    WaitFor([&] { return server.Received("make_football_bet").size() == 2; }, "a second bet without the question");
    EXPECT_FALSE(IsShown("AreYouSureBox"));
    // Nine seconds carry the clock past the kick-off at eight, however quickly the bets were
    // placed.
    Skip(9);
    Advance(0.5);
    // The home side carries no bet in this test, so its looks tell of the closing alone.
    EXPECT_EQ(Option(102, "BetHome").looks, int(BetItemForOption::LOOKS::DISABLED)) << "kick-off closes the bets";
    Picture("football-closed");
    Tap(&Option(102, "BetHome").Press());
    Advance(0.5);
    EXPECT_EQ(server.Received("make_football_bet").size(), 2u);
}

}  // namespace

}  // namespace tessel::rewards
