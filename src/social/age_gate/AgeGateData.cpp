/*
 * Keeps the age gate's record in the preferences and decides when failures become a lock. Failures
 * are counted here in an offline check, while online the server's error overwrites the counts
 * through SyncWithServer. A lock is stored as the moment it ends, so it outlasts a restart.
 */
#include "social/age_gate/AgeGateData.h"

#include "app/utils/JsonUtils.h"
#include "platform/system/Clock.h"
#include "platform/system/Json.h"
#include "platform/system/Preferences.h"

namespace tessel::social {

AgeGateData AgeGateData::LoadFromCacheOrDefault() {
    const QJsonObject stored =
        Json::TryParseObject(Preferences::GetString(PLAYER_PREF_KEY, "{}")).value_or(QJsonObject());
    const auto read = [&stored](const char* key, auto& field) {
        // The field's current value is the fallback, so a missing key keeps the default given in
        // the class.
        field = JsonUtils::TryToGetOrDefault(stored, key, field);
    };
    AgeGateData gate;
    read("age", gate.age);
    read("nextRetryTime", gate.nextRetryTime);
    read("maxFailCountForLock", gate.maxFailCountForLock);
    read("failedCount", gate.failedCount);
    read("offlineFailCount", gate.offlineFailCount);
    read("isLockSyncWithServer", gate.isLockSyncWithServer);

    // True once the lock time has passed, or if the stored age is high enough. The result is saved
    // so that the next load starts without the old lock.
    if (gate.nextRetryTime > 0 && !gate.IsLocked()) {
        gate.offlineFailCount = 0;
        gate.nextRetryTime = 0;
        gate.Save();
    }
    return gate;
}

void AgeGateData::Save() const {
    const OrderedJson record{{"age", age},
                             {"nextRetryTime", nextRetryTime},
                             {"maxFailCountForLock", maxFailCountForLock},
                             {"failedCount", failedCount},
                             {"offlineFailCount", offlineFailCount},
                             {"isLockSyncWithServer", isLockSyncWithServer}};
    Preferences::SetString(PLAYER_PREF_KEY, record.ToText());
}

qint64 AgeGateData::LockRemainingTime() const {
    const qint64 now = Clock::UtcMs();
    return nextRetryTime > now ? nextRetryTime - now : 0;
}

void AgeGateData::SetAge(int declaredAge, bool isOfflineCheck) {
    age = declaredAge;
    if (IsEnoughAge()) return Save();
    // Online, a too young age stays in memory only; the record is written when SyncWithServer
    // brings the server's verdict.
    if (!isOfflineCheck) return;

    ++offlineFailCount;
    // With the default limit of 2, the first failure gives 1 and is just saved; the second reaches
    // 2 and locks for 14,400,000 ms, which is 4 hours.
    if (++failedCount >= maxFailCountForLock) {
        isLockSyncWithServer = false;
        LockAgeGate(AGE_GATE_LOCK_TIME);
    }
    Save();
}

void AgeGateData::SyncWithServer(const SFSError::AgeGateError& error) {
    offlineFailCount = 0;
    isLockSyncWithServer = true;
    maxFailCountForLock = error.maxFailCountForLock;
    failedCount = error.failCount;
    // Has to follow the assignment of failedCount, because a lock sets the count back to 0.
    if (error.lockRemainingTimeMs > 0) LockAgeGate(error.lockRemainingTimeMs);
    Save();
}

// Changes memory only; both callers save afterwards.
void AgeGateData::LockAgeGate(qint64 ms) {
    nextRetryTime = Clock::UtcMs() + ms;
    failedCount = 0;
    offlineFailCount = 0;
}

}  // namespace tessel::social
