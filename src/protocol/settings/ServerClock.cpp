/*
 * Gives the current time from the game settings when they exist, otherwise from the device, and
 * measures remaining time against it.
 */
#include "protocol/settings/ServerClock.h"

#include "app/GameManager.h"
#include "platform/system/Clock.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel {

qint64 ServerClock::Now() {
    const auto settings = GameManager::OnlineGameSettings();
    return settings ? settings->ServerTime() : Clock::UtcMs();
}

// Reads the clock once, so the comparison and the subtraction use the same instant.
qint64 ServerClock::RemainingUntil(qint64 dateUtc) {
    const qint64 now = Now();
    return dateUtc > now ? dateUtc - now : 0;
}

}  // namespace tessel
