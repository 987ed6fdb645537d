/*
 * Takes the age gate through its two ways in: asked for by the server at login, and opened on the
 * device before any login. Declared ages are followed to the login request, the boxes shown and
 * the copy kept in the preferences. The cases run from a refusal to a lock and on to the lock's
 * end.
 */
#include "app/GameManager.h"
#include "platform/system/Clock.h"
#include "platform/system/Preferences.h"
#include "social/age_gate/AgeGateData.h"
#include "social/age_gate/AgeGateMenu.h"
#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {
namespace {

class AgeGateJourney : public Journey {
protected:
    AgeGateJourney() { AllowLog("OnLoginFlowFailed"); }

    void Declare(const QString& age) {
        Type("AgeGate/Age", age);
        Tap("AgeGate/Continue");
    }

    SFSObject LastSent() { return server.Received("@login").back().Get<SFSObject>("p").Get<SFSObject>("ageGate"); }
};

TEST_F(AgeGateJourney, TheServerAsksAndAnAdultGetsIn) {
    server.Seed(R"({"ageGate": {"required": true}})");
    StartApp();
    Tap("Login/Guest");
    WaitForMenu(Menus::AgeGate);
    Declare("x");
    Advance(0.5);
    Screenshot("age-gate");
    EXPECT_EQ(Find("AgeGate/Required")->opacity(), 1);
    // Still the login that raised the gate: an entry that is no number sends nothing.
    EXPECT_EQ(server.Received("@login").size(), 1u);

    Get<InputField>("AgeGate/Age")->SetText({});
    Declare("12");
    WaitForText(Text("AGE_GATE.INFO_WARNING"));
    EXPECT_EQ(LastSent().Require<int>("playerAge"), 12);
    Tap("InfoBox/Ok");

    Declare("25");
    WaitFor("MainLobby");
    EXPECT_EQ(LastSent().Require<int>("playerAge"), 25);
    // The server was told 25, but the device keeps 18.
    EXPECT_EQ(AgeGateData::LoadFromCacheOrDefault().Age(), 18);
}

TEST_F(AgeGateJourney, TwoYoungAgesLockTheGateAtTheServer) {
    server.Seed(R"({"ageGate": {"required": true}})");
    StartApp();
    Tap("Login/Guest");
    Declare("12");
    Tap("InfoBox/Ok");
    Declare("13");
    WaitForText(Text("AGE_GATE.LOCKED_TITLE"));
    EXPECT_FALSE(IsShown("AgeGate"));
    EXPECT_TRUE(AgeGateData::LoadFromCacheOrDefault().IsLocked());
}

TEST_F(AgeGateJourney, ALockOfTheDevicesOwnIsReportedAndRunsOut) {
    StartApp();
    MenuManager::NavigateTo(Menus::AgeGate, AgeGateMenu::Args{true});
    Declare("17");
    Tap("InfoBox/Ok");
    Declare("17");
    WaitForText("04:00:00");
    Tap("InfoBox/Ok");
    SignIn();
    // A tolerance is needed because time runs on between the lock and the login that reports it.
    EXPECT_NEAR(LastSent().Require<qint64>("lockRemainingTime"), AgeGateData::AGE_GATE_LOCK_TIME, 10'000);

    GameManager::AgeGate()->SetAge(17, true);
    Clock::Advance(4 * 60 * 60);
    // Called for its effect, not its result: loading after the four hours lets the expired lock be
    // cleared before the stored text is read. The text is compared whole, so the fields' names and
    // order count as well.
    AgeGateData::LoadFromCacheOrDefault();
    EXPECT_EQ(
        Preferences::GetString("age_gate"),
        R"({"age":17,"nextRetryTime":0,"maxFailCountForLock":2,"failedCount":1,"offlineFailCount":0,"isLockSyncWithServer":false})");
}

}  // namespace

}  // namespace tessel::social
