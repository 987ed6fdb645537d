/*
 * Keeps one informer channel's state between the server and whatever shows it. A response on the
 * channel is split in two: lines that pass the filter go into the bounded history and out through
 * OnMessageReceived, while recent megaphone broadcasts join a queue. A coroutine then shows that
 * queue one entry at a time. Responses are heard only while the node is active, and the server is
 * asked for them by Connect.
 */
#include "social/chat/BaseOfChatController.h"

#include "app/GameManager.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel::social {

namespace {

constexpr qint64 defaultMegaphoneShowTimeMs = 3000;

}  // namespace

void BaseOfChatController::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnInformerResponse.AddListener(this, &BaseOfChatController::OnInformerResponse);
    hub.OnConnectionLost.AddListener(this, &BaseOfChatController::OnConnectionLost);
}

void BaseOfChatController::OnDeactivated() {
    if (GameManager::IsApplicationQuit()) return;
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnInformerResponse.RemoveListener(this, &BaseOfChatController::OnInformerResponse);
    hub.OnConnectionLost.RemoveListener(this, &BaseOfChatController::OnConnectionLost);
}

void BaseOfChatController::Connect() {
    // The exchange raises the flag and tells its old value, so a second call sends nothing until
    // Disconnect or a lost connection lowers it.
    if (std::exchange(isConnected, true)) return;
    InformerSubRequest(InformerChannel()).Send();
}

void BaseOfChatController::Disconnect() {
    rotation.Stop();
    // The stopped coroutine never reaches its own reset; with the flag left up,
    // TryToChangeMegaphoneMessage would refuse every later broadcast.
    isMegaphoneMessageCycleOn = false;
    messages.Clear();
    megaphoneMessages.clear();
    // After a lost connection the flag is already down, so no unsubscribe is sent.
    if (isConnected && !GameManager::IsApplicationQuit()) {
        isConnected = false;
        InformerUnsubRequest(InformerChannel()).Send();
    }
}

bool BaseOfChatController::IsPlatformAllowed() {
    const auto account = GameManager::Account();
    return account && account->IsLinkedAnySocialPlatform();
}

CHAT_STATE BaseOfChatController::State() const {
    if (!IsChatActive()) return CHAT_STATE::CLOSED;
    // The order matters: this check fails without an account, so IsMuted below is reached only
    // when there is one.
    if (!IsPlatformAllowed()) return CHAT_STATE::LOGIN_TYPE;
    if (!IsLevelEnough()) return CHAT_STATE::LEVEL;
    if (GameManager::Account()->IsMuted()) return CHAT_STATE::MUTED;
    return CHAT_STATE::AVAILABLE;
}

qint64 BaseOfChatController::MegaphoneMessageTimeMS() const {
    const auto settings = GameManager::OnlineGameSettings();
    const qint64 time = settings ? settings->GlobalChatSettingsViewModel().MegaphoneShowTimeMS() : 0;
    return time > 0 ? time : defaultMegaphoneShowTimeMs;
}

bool BaseOfChatController::IsFiltered(const BaseOfChattingMessage& message) const {
    const auto account = GameManager::Account();
    if (!account) return false;
    // Any entry hides its sender, whatever its status: when in doubt, a listed player stays silent.
    const bool isListed = account->BlockedUsers().contains(message.dbId);
    return isListed || std::ranges::count(account->ReportedGlobalMessages(), message.messageId) > 0;
}

void BaseOfChatController::OnInformerResponse(const BaseOfInformerResponse& response) {
    if (response.channel != InformerChannel()) return;
    std::vector<Message> accepted;
    for (const auto& detail : response.details) {
        // Details of another type give null here and are left out.
        auto line = std::dynamic_pointer_cast<BaseOfChattingMessage>(detail);
        if (line && !IsFiltered(*line)) accepted.push_back(line);
    }
    for (const Message& line : accepted) messages.Enqueue(line);

    const auto settings = GameManager::OnlineGameSettings();
    const qint64 now = settings ? settings->ServerTime() : 0;
    for (const auto& detail : response.details) {
        auto line = std::dynamic_pointer_cast<ChatMessage>(detail);
        // Old broadcasts are not replayed. With a show time of 3000, one dated 10000 is queued at
        // server time 12500 but not at 13001.
        if (line && line->isMegaphoneMessage && now - line->dateTimeMs <= MegaphoneMessageTimeMS())
            megaphoneMessages.push_back(line);
    }
    TryToChangeMegaphoneMessage();
    OnMessageReceived.Execute(accepted);
}

void BaseOfChatController::TryToChangeMegaphoneMessage() {
    if (isMegaphoneMessageCycleOn) return;
    // An empty queue still needs one more round while a broadcast is shown, because that round
    // hides it.
    if (megaphoneMessages.empty() && !currentMegaponeMessage) return;
    rotation.Stop();
    rotation = StartCoroutine(ChangeMegaphoneMessage());
}

Routine BaseOfChatController::ChangeMegaphoneMessage() {
    isMegaphoneMessageCycleOn = true;
    currentMegaponeMessage = nullptr;
    if (!megaphoneMessages.empty()) {
        currentMegaponeMessage = megaphoneMessages.front();
        megaphoneMessages.pop_front();
    }
    OnMegaphoneMessageChanged.Execute(currentMegaponeMessage);
    // A null entry skips the wait, so the hiding round ends at once.
    if (currentMegaponeMessage) co_await WaitSeconds(float(MegaphoneMessageTimeMS()) / 1000);
    // Lowered before the next call, which returns at once while the flag is up.
    isMegaphoneMessageCycleOn = false;
    TryToChangeMegaphoneMessage();
}

}  // namespace tessel::social
