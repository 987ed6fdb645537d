/*
 * Colours a signal icon by the lag of the server's ping answers, and turns it red when they stop.
 * Activation subscribes to the setting, the answers and the loss of the connection, then
 * UpdateLagMonitorStatus shows or hides the icon and switches the lag monitor to match. Answers
 * refresh both the colour and lastGetPingTime, which OnFrame compares with the clock to notice
 * silence.
 */
#include "net/signal/SmartfoxInternetController.h"

#include "app/GameManager.h"
#include "app/settings/UserAppSettings.h"
#include "net/ClientEvents.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "platform/sfs/SmartFox.h"
#include "platform/system/Clock.h"

namespace tessel {
namespace {

// In seconds.
constexpr int interval = 6;
// One second more than the interval, which leaves an answer that much time to arrive before the
// icon turns red.
constexpr int maxPingResultWaitTime = 7;

constexpr int queueSize = 3;
constexpr int worstLagMs = maxPingResultWaitTime * 1000;

// Does nothing without a client or when the monitor is already in the wanted state, so it can be
// called repeatedly.
void RunLagMonitor(bool isWanted) {
    sfs::SmartFox* client = EngineSmartFoxManager::SmartFoxInstance();
    if (client && client->IsLagMonitorRunning() != isWanted) client->EnableLagMonitor(isWanted, interval, queueSize);
}

}  // namespace

void SmartfoxInternetController::OnActivated() {
    using Self = SmartfoxInternetController;
    // Focus changes while hidden pass it by.
    doesApplicationFocus = GameManager::IsApplicationFocus();
    listening.Add(UserAppSettings::Instance().OnChange(USER_APP_SETTINGS::showConnectionStatus), this,
                  &Self::UpdateLagMonitorStatus);
    listening.Add(SFSObserver::Instance().OnPingPong, this, &Self::OnPingPong);
    listening.Add(SFSObserver::Instance().OnConnectionLost, this, &Self::OnConnectionLost);
    UpdateLagMonitorStatus();
}

void SmartfoxInternetController::OnDeactivated() {
    if (GameManager::IsApplicationQuit()) return;
    listening.Clear();
    RunLagMonitor(false);
}

void SmartfoxInternetController::UpdateLagMonitorStatus() {
    isActive = UserAppSettings::Instance().ConnectionStatus();
    Scene::SetActive(wifiParent, isActive);
    RunLagMonitor(isActive);
    if (!isActive) return;
    // Without this fresh start, OnFrame would measure the silence from before the icon was shown
    // and could turn it red at once.
    lastGetPingTime = Clock::RealSeconds();
    // Seconds where milliseconds belong, so the icon starts green.
    UpdateConnectionStatus(true, maxPingResultWaitTime);
}

void SmartfoxInternetController::UpdateConnectionStatus(bool status, int lagValue) {
    isInternetConnectionAvaiable = status;
    // With the default 200, a lag of 3600 gives 3400 / 6800 = 0.5, half red and half green. At 200
    // or less the icon is fully green, from 7000 on fully red.
    const float share = float(lagValue - greenUntilLagVal) / float(worstLagMs - greenUntilLagVal);
    // If greenUntilLagVal equals worstLagMs, an equal lag gives 0 / 0, and std::clamp would let
    // that NaN through.
    const float red = std::isnan(share) ? 0 : std::clamp(share, 0.0f, 1.0f);
    wifiIcon->SetColor(QColor::fromRgbF(red, 1 - red, 0));
}

void SmartfoxInternetController::NoInternetAvaiable() {
    UpdateConnectionStatus(false, worstLagMs);
}

void SmartfoxInternetController::OnPingPong(const PingPongViewModel& answer) {
    if (!doesApplicationFocus) return;
    lastGetPingTime = Clock::RealSeconds();
    UpdateConnectionStatus(true, answer.LagValue());
}

void SmartfoxInternetController::OnConnectionLost() {
    if (isActive) NoInternetAvaiable();
}

void SmartfoxInternetController::OnFrame() {
    const bool isWatching = isActive && isInternetConnectionAvaiable && doesApplicationFocus;
    // Once the icon is red the flag is false, so this fires once per silence; the next accepted
    // answer arms it again.
    if (isWatching && Clock::RealSeconds() >= lastGetPingTime + maxPingResultWaitTime) NoInternetAvaiable();
}

void SmartfoxInternetController::OnAppFocus(bool hasFocus) {
    // Time in the background is no silence of the server.
    if (hasFocus) lastGetPingTime = Clock::RealSeconds();
    doesApplicationFocus = hasFocus;
}

}  // namespace tessel
