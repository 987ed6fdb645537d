#pragma once

#include "net/SFSError.h"

namespace tessel::social {

/// The device's side of the age gate: the declared age, the failures and the lock. Every login carries it.
class AgeGateData {
public:
    static constexpr int MIN_AGE_FOR_PLAY = 18;
    static constexpr qint64 AGE_GATE_LOCK_TIME = 14'400'000;
    static constexpr char PLAYER_PREF_KEY[] = "age_gate";

    /// Also lifts a lock that has run out.
    static AgeGateData LoadFromCacheOrDefault();
    void Save() const;

    int Age() const { return age; }
    int OfflineFailCount() const { return offlineFailCount; }
    bool IsLockSyncWithServer() const { return isLockSyncWithServer; }
    bool IsEnoughAge() const { return age >= MIN_AGE_FOR_PLAY; }
    bool IsLocked() const { return !IsEnoughAge() && LockRemainingTime() > 0; }
    /// In milliseconds.
    qint64 LockRemainingTime() const;

    /// In an offline check the device counts too young an age itself; otherwise the server does.
    void SetAge(int declaredAge, bool isOfflineCheck);
    void SyncWithServer(const SFSError::AgeGateError& error);

private:
    void LockAgeGate(qint64 ms);

    int age = 0;
    qint64 nextRetryTime = 0;
    int maxFailCountForLock = 2;
    int failedCount = 0;
    int offlineFailCount = 0;
    bool isLockSyncWithServer = true;
};

}  // namespace tessel::social
