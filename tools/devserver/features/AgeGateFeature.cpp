/*
 * Refuses logins at a gate that counts failed ages for each account and locks for four hours at
 * the second. A declared adult age is stored in the account's data, so later logins pass without
 * one.
 */
#include "devserver/DevServer.h"
#include "platform/system/Clock.h"

namespace tessel::devserver {
namespace {

constexpr int ageValidationError = 112;
constexpr int adultAge = 18;
constexpr int maxFailCountForLock = 2;
constexpr int lockMs = 4 * 60 * 60 * 1000;

/// While the fixture "ageGate" is "required", refuses a login until it declares an adult's age.
class AgeGateFeature : public Feature {
public:
    using Feature::Feature;

    void OnLogin(Account& account, Login& login) override {
        if (!server.fixtures.Get<SFSObject>("ageGate").Get<bool>("required")) return;
        Gate& gate = gates[account.DbId()];
        // An expired lock also clears the count, so the account has two tries again.
        if (gate.lockedUntilMs != 0 && gate.lockedUntilMs <= Clock::UtcMs()) gate = {};

        const int age = login.params.Get<SFSObject>("ageGate").Get<int>("playerAge");
        const bool isLocked = gate.lockedUntilMs != 0;
        if (!isLocked && age >= adultAge) account.accountData.Put("ageValidated", true);
        if (account.accountData.Get<bool>("ageValidated")) return;

        // An age of 0 is refused but not counted as a failure. Declaring 16 twice locks the gate;
        // 30 is then refused too, without raising the count, until the lock runs out.
        const bool isFailed = !isLocked && age > 0;
        if (isFailed && ++gate.failCount >= maxFailCountForLock) gate.lockedUntilMs = Clock::UtcMs() + lockMs;
        login.refusal =
            Refusal::Generic(ageValidationError, "age",
                             {{"isFailed", isFailed},
                              {"maxFailCountForLock", maxFailCountForLock},
                              {"failCount", gate.failCount},
                              {"lockRemainingTimeMs", std::max<qint64>(gate.lockedUntilMs - Clock::UtcMs(), 0)}});
    }

private:
    struct Gate {
        int failCount = 0;
        qint64 lockedUntilMs = 0;
    };

    std::map<int, Gate> gates;
};

const RegisterFeature<AgeGateFeature> registration;

}  // namespace

}  // namespace tessel::devserver
