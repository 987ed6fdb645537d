#include <iostream>

#include "monkey/Monkey.h"
#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

/// How many actions each run takes: TESSEL_MONKEY_ACTIONS, or a short run.
int ActionsToTake() {
    constexpr int shortRun = 300;
    return qEnvironmentVariableIntValue("TESSEL_MONKEY_ACTIONS") > 0
               ? qEnvironmentVariableIntValue("TESSEL_MONKEY_ACTIONS")
               : shortRun;
}

/// TESSEL_MONKEY_SEED replays a run; without it each test has a seed of its own.
quint64 SeedToUse(quint64 usual) {
    bool isNumber = false;
    const quint64 seed = qEnvironmentVariable("TESSEL_MONKEY_SEED").toULongLong(&isNumber);
    return isNumber ? seed : usual;
}

/// Where the monkey starts its rounds, and the lobby control that leads there.
struct Area {
    const char* name;
    QString entrance;
};

const std::vector<Area> signedInAreas = {
    {"the lobby", {}},
    {"the tables", "MainLobby/PublicTable"},
    {"the store", "MainLobby/StoreBtn"},
    {"social", "BuddiesBtn"},
    {"rewards", "RewardsBtn"},
    {"teams", "TeamsBtn"},
};

/// Every so many actions, the front screen has to lead back home.
constexpr int actionsBetweenWaysHome = 40;

/// Boots the real app and lets a seeded monkey loose on it, checking after every action that nothing crashed, warned or
/// logged an error, and every so often that the way back home is open.
class MonkeyJourney : public Journey {
protected:
    MonkeyJourney() {
        // What a random touch rightly brings about.
        for (const char* expected : {"Review Helper Info Error: offline", "OnLoginFlowFailed"}) AllowLog(expected);
    }

    /// Signed in as a guest, in turns through the areas around the lobby.
    void RunSignedIn(quint64 seed) {
        homes = {Menus::MainLobby, Menus::Login};
        enterHome = [this] {
            if (Monkey::ShowingScreens() != QList{Menus::Login} || !IsShown("Login/Guest")) return;
            if (TapIfInReach("Login/Guest"))
                WaitFor([] { return MenuManager::IsMenuShowing(Menus::MainLobby); }, "the lobby");
        };
        Run(seed, signedInAreas);
    }

    /// Without a server: offline Batak.
    void RunOffline(quint64 seed) {
        server.faults.refuseConnections = true;
        // What a tap on a sign-in button brings about without a server.
        AllowLog("The remote host closed the connection");
        homes = {Menus::OfflineGameSelection, Menus::Login};
        enterHome = [this] {
            if (Monkey::ShowingScreens() == QList{Menus::Login}) TapIfInReach("Login/Offline");
        };
        Run(seed, {{"offline Batak", {}}});
    }

private:
    void Run(quint64 seed, const std::vector<Area>& areas) {
        const int actions = ActionsToTake();
        const std::string replay = QString(
                                       "TESSEL_MONKEY_SEED=%1 TESSEL_MONKEY_ACTIONS=%2 build/dev/test_monkey "
                                       "--gtest_filter=%3.%4")
                                       .arg(seed)
                                       .arg(actions)
                                       .arg(testing::UnitTest::GetInstance()->current_test_info()->test_suite_name(),
                                            testing::UnitTest::GetInstance()->current_test_info()->name())
                                       .toStdString();
        // Printed first, so that even a crash leaves the way to replay it.
        std::cerr << "The monkey's seed is " << seed << "; replay with: " << replay << std::endl;
        monkey.emplace(*this, seed);
        try {
            StartApp();
            enterHome();
            const int actionsPerArea = std::max(actions / int(areas.size()), 1);
            for (const Area& area : areas) {
                EnterArea(area);
                for (int taken = 0; taken < actionsPerArea && monkey->Actions() < actions; ++taken) {
                    monkey->Act();
                    CheckStep();
                    if ((taken + 1) % actionsBetweenWaysHome == 0) {
                        monkey->GoBackTo(homes);
                        EnterArea(area);
                    }
                }
            }
            monkey->GoBackTo(homes);
            CheckStep();
        } catch (const std::exception& error) {
            ReportFailure(error.what(), replay);
        }
    }

    void EnterArea(const Area& area) {
        monkey->GoBackTo(homes);
        enterHome();
        if (!area.entrance.isEmpty()) TapIfInReach(area.entrance);
        Advance(1);
    }

    /// Taps it if it is there: a popup that opened on its own may cover it, which the monkey then meets.
    bool TapIfInReach(const QString& path) {
        for (QQuickItem* control : FindAll(path)) {
            const std::optional<QVector2D> point = ReachablePoint(control);
            if (!point) continue;
            TapAt(*point);
            return true;
        }
        return false;
    }

    /// A crash stops the run by itself; a warning, an unexpected error or a request to quit show here.
    void CheckStep() {
        if (!Problems().isEmpty()) throw Error("The log holds: " + Problems().join('\n'));
        if (HasAskedToQuit()) {
            // Quitting is a way out too; the run goes on in a new start on the same data folder.
            RestartApp();
            enterHome();
        }
    }

    void ReportFailure(const QString& what, const std::string& replay) {
        Screenshot(QString("monkey-failed-%1").arg(monkey->Seed()));
        ADD_FAILURE() << "The monkey (seed " << monkey->Seed() << ") failed at action " << monkey->Actions() << " on "
                      << Monkey::FrontScreens().toStdString() << ":\n"
                      << what.toStdString() << "\nIts last actions:\n"
                      << monkey->Trail().toStdString() << "\nReplay with: " << replay;
    }

    std::optional<Monkey> monkey;
    QList<Menus> homes;
    std::function<void()> enterHome;
};

TEST_F(MonkeyJourney, SignedInAsAGuest) {
    RunSignedIn(SeedToUse(16));
}

TEST_F(MonkeyJourney, Offline) {
    RunOffline(SeedToUse(61));
}

}  // namespace
}  // namespace tessel
