#include "net/EngineSmartFoxManager.h"

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerZoneCmds.h"
#include "platform/sfs/SmartFox.h"
#include "platform/system/Clock.h"
#include "platform/system/PerRun.h"

namespace tessel {
namespace {

constexpr qint64 idleStopRequestSendTimeInterval = 60'000;
/// How much of a frame the server's messages may take, so that the screen moves on however much has come. The fixed
/// steps of one frame share it.
constexpr double eventsBudgetSeconds = 0.008;

/// The throttle of one command, in milliseconds of real time.
struct SendRequestTime {
    qint64 sendInterval = 0;
    qint64 lastSendTime = 0;

    bool CanSend() const { return Clock::RealMs() >= lastSendTime + sendInterval; }
    void OnSend() { lastSendTime = Clock::RealMs(); }
};

struct Connection {
    std::shared_ptr<sfs::SmartFox> client;
    qint64 lastIdleRefreshTime = 0;
    /// When the frame began whose fixed step pumped last.
    double lastPumpedFrame = -1;
    std::map<QString, SendRequestTime> sendRequestTimes{
        {ServerZoneCmds::START_KNOCKOUT, {500}},
        {ServerZoneCmds::REWARDED_VIDEO_SERIES_REQUEST, {10'000}},
        {ServerZoneCmds::REWARD_FOR_ADS, {10'000}},
        {ServerZoneCmds::CLAIM_LUCKY_CHEST, {10'000}},
    };
};

PerRun<Connection> connection;

bool PassThrottle(const QString& cmd) {
    const auto throttle = connection->sendRequestTimes.find(cmd);
    if (throttle == connection->sendRequestTimes.end()) return true;
    if (!throttle->second.CanSend()) return false;
    throttle->second.OnSend();
    return true;
}

}  // namespace

sfs::SmartFox* EngineSmartFoxManager::SmartFoxInstance() {
    return connection->client.get();
}

void EngineSmartFoxManager::RegisterSmartfox(std::shared_ptr<sfs::SmartFox> client) {
    if (sfs::SmartFox* previous = SmartFoxInstance()) {
        previous->RemoveAllEventListeners();
        previous->Disconnect();
    }
    connection->client = std::move(client);
}

bool EngineSmartFoxManager::IsConnected() {
    return SmartFoxInstance() && SmartFoxInstance()->IsConnected();
}

sfs::UserPtr EngineSmartFoxManager::MySelf() {
    return SmartFoxInstance() ? SmartFoxInstance()->MySelf() : nullptr;
}

sfs::RoomPtr EngineSmartFoxManager::LastJoinedRoom() {
    return SmartFoxInstance() ? SmartFoxInstance()->LastJoinedRoom() : nullptr;
}

bool EngineSmartFoxManager::Send(const AbstractSFSZoneRequest& request) {
    if (!IsConnected() || !PassThrottle(request.CMD())) return false;
    connection->lastIdleRefreshTime = Clock::RealMs();
    return SmartFoxInstance()->Send(request.ToBaseRequest());
}

void EngineSmartFoxManager::RefreshIdleTime() {
    if (Clock::RealMs() - connection->lastIdleRefreshTime >= idleStopRequestSendTimeInterval) EmptyRequest().Send();
}

void EngineSmartFoxManager::OnFixedStep() {
    sfs::SmartFox* client = SmartFoxInstance();
    if (!client) return;
    // The first step of a frame always hands on a message, so that they move on however slow the frames; the other
    // steps of that frame only while its budget lasts.
    const double frameStart = Clock::FrameStartSeconds();
    const double until = frameStart + eventsBudgetSeconds;
    const bool isFirstOfFrame = std::exchange(connection->lastPumpedFrame, frameStart) != frameStart;
    if (isFirstOfFrame || Clock::RealSeconds() < until) client->ProcessEvents(until);
}

void EngineSmartFoxManager::OnAppQuit() {
    if (sfs::SmartFox* client = SmartFoxInstance()) client->Disconnect();
}

}  // namespace tessel
