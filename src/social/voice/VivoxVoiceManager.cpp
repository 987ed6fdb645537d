/*
 * Works out whether the player may use voice, logs in to the voice service and joins the channel
 * named after the current room. Events that may open voice, such as a joined room or a granted
 * permission, lead to TryToJoinRoom, which joins at once when logged in and otherwise starts a
 * login that ends in OnLoggedIn. Status is computed anew at each call, so OnStatusChange just
 * tells listeners to ask again. A logout uninitializes the client, and the next Login has to
 * initialize it.
 */
#include "social/voice/VivoxVoiceManager.h"

#include "app/GameManager.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/config/GameConfigs.h"
#include "app/logging/Logger.h"
#include "app/toasts/InGameNotification.h"
#include "net/ClientEvents.h"
#include "net/EngineSmartFoxManager.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "platform/system/Error.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/GameTableSettingsViewModel.h"
#include "social/table_chat/PublicChatController.h"
#include "table/screen/GameHUD.h"
#include "ui/badges/NewFeatureTag.h"

namespace tessel::social {
namespace {

using enum VOICE_CHAT_STATUS;
using enum VoiceLoginState;

// The first login is not counted: failures take _retryCount from 0 to 1, 2 and 3, each followed by
// another try, and the fourth failure in a row gives up.
constexpr int RetryMax = 3;
constexpr int MaxLoginsPerUser = 1;
constexpr int tokenExpirationSeconds = 90;

IVoiceService& Client() {
    return IVoiceService::Instance();
}

void LogInfo(const QString& message) {
    Logger::LogInfo(message, LOG_TAGS::VOICE_CHAT);
}

void LogError(const QString& message) {
    Logger::LogError(message, LOG_TAGS::VOICE_CHAT);
}

// Serves users and channels alike: Login passes the account's id as the name, JoinChannel the
// channel's name. Each call builds a new identity with the full expiration time.
IVoiceService::Identity IdentityOf(const QString& name) {
    const GameConfigs& configs = GameConfigs::Instance();
    return {configs.VcIssuer(), name, configs.VcDomain(), configs.VcKey(), tokenExpirationSeconds};
}

void ResetClient() {
    LogInfo("Uninitialize and initialize client");
    Client().Uninitialize();
    Client().Initialize(MaxLoginsPerUser);
}

// Throws before an incomplete participant reaches the listeners, who can thus count on an account
// and a channel.
const VoiceParticipantPtr& ValidArgument(const VoiceParticipantPtr& participant) {
    if (!participant || participant->Account.isEmpty() || participant->Channel.isEmpty())
        throw Error("Specify a non-null/non-empty argument.");
    return participant;
}

bool IsLockedForCheat() {
    const PublicChatController* chat = GameManager::PublicChatController();
    return chat && chat->IsChatLockedForCheat();
}

}  // namespace

// The first obstacle found is the answer, so the order matters: a muted guest at a table closed to
// guests gets GUEST_DISABLED (4), though MUTED (3) is the lower value. The first check also rules
// out null settings and a null account for those below.
VOICE_CHAT_STATUS VivoxVoiceManager::Status() {
    const auto settings = GameManager::OnlineGameSettings();
    const auto account = GameManager::Account();
    if (GameManager::IsOffline() || !settings || !account || !settings->IsVoiceChatActive()) return DEACTIVED;
    if (!EngineSmartFoxManager::LastJoinedRoom()) return NEED_JOIN_ROOM;

    const RoomParser room = RoomParser::MyCurrentRoomParser();
    if (room.ChatStates() != CHAT_STATES::ACTIVE || !room.VoiceChat()) return CLOSED_FOR_CURRENT_ROOM;
    if (!settings->GameTableSettings().GuestUsePublicChat() && !account->IsLinkedAnySocialPlatform())
        return GUEST_DISABLED;
    if (account->Muted() > 0) return MUTED;
    if (!AccountViewModel::IsMyselfPlayer()) return SPECTATOR_DISABLED;

    if (NativeUtilsFactory::HasMicrophonePermission() != MICROPHONE_PERMISSION_RESULT::Granted)
        return MIC_PERMISSION_NOT_GRANTED;
    if (!UserAppSettings::Instance().VoiceChat()) return SETTINGS_DISABLED;
    if (IsLockedForCheat()) return LOCKED_FOR_CHEAT;
    const GameHUD* table = GameManager::GameHud();
    return table && table->IsMenuOnScreen() && table->IsBlurActiveOnMatching() ? CHEAT_KILLER_ON_MATCHING : READY;
}

// The lists are joined without removing duplicates, so a user present in two channels appears
// twice and counts twice in ParticipantCount.
std::vector<VoiceParticipantPtr> VivoxVoiceManager::GetParticipants() {
    std::vector<VoiceParticipantPtr> everyone;
    for (const QString& channel : Client().Channels())
        std::ranges::copy(Client().Participants(channel), std::back_inserter(everyone));
    return everyone;
}

std::vector<VoiceParticipantPtr> VivoxVoiceManager::GetParticipants(const QString& channelName) {
    return Client().Channels().contains(channelName) ? Client().Participants(channelName)
                                                     : std::vector<VoiceParticipantPtr>();
}

// The listeners for user variables, chat lock and table state are not added here but at each
// OnJoinRoom.
void VivoxVoiceManager::OnStarted() {
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnSpectatorToPlayer.AddListener(this, &VivoxVoiceManager::OnSpectatorToPlayer);
    hub.OnConnectionLost.AddListener(this, &VivoxVoiceManager::OnConnectionLost);
    hub.OnJoinRoom.AddListener(this, &VivoxVoiceManager::OnJoinRoom);
    hub.OnRoomGroupSubscribe.AddListener(this, &VivoxVoiceManager::OnRoomGroupSubscribe);
    NativeUtilsFactory::OnPermissionUpdate().AddListener(this, &VivoxVoiceManager::OnPermissionUpdate);
    UserAppSettings::Instance().AddListener(USER_APP_SETTINGS::voiceChat, this, &VivoxVoiceManager::OnVoiceSetting);

    Client().OnStateChanged.AddListener(this, &VivoxVoiceManager::OnLoginStateChanged);
    Client().OnParticipantAdded.AddListener(
        this, [this](const VoiceParticipantPtr& added) { OnParticipantAddedEvent.Execute(ValidArgument(added)); });
    Client().OnParticipantRemoved.AddListener(this, &VivoxVoiceManager::OnParticipantRemoved);
}

// While a login or logout is under way this does nothing; a login that succeeds joins the room
// through OnLoggedIn.
void VivoxVoiceManager::TryToJoinRoom() {
    if (Status() != READY) return;
    if (LoginState() == LoggedIn) JoinChannelByRoom();
    if (LoginState() == LoggedOut) Login();
}

void VivoxVoiceManager::Login() {
    if (LoginState() != LoggedOut || !GameManager::Account()) return;
    if (!Client().IsInitialized()) ResetClient();
    const auto onEnded = Guarded(this, [this](const QString& error) {
        if (!error.isEmpty()) OnLoginFailed(error);
    });
    Client().BeginLogin(GameConfigs::Instance().VcServer(), IdentityOf(GameManager::Account()->DbIdAsString()),
                        onEnded);
}

void VivoxVoiceManager::OnLoginFailed(const QString& error) {
    LogError(error);
    // Errors with this code are not retried. Giving up sets the count back to 0, so that a later
    // login has all its retries again.
    if (error.contains("(5031)") || _retryCount >= RetryMax) {
        _retryCount = 0;
        return;
    }
    ++_retryCount;
    Login();
}

void VivoxVoiceManager::OnLoginStateChanged(VoiceLoginState state) {
    switch (state) {
        case LoggedIn: return OnLoggedIn();
        case LoggingIn: return LogInfo("Logging in");
        case LoggingOut: return LogInfo("Logging out");
        case LoggedOut:
            LogInfo("Logged out");
            // The next Login resets the client, which is safer than doing so inside its own callback.
            return Client().Uninitialize();
    }
}

void VivoxVoiceManager::OnLoggedIn() {
    _retryCount = 0;
    if (const auto settings = GameManager::OnlineGameSettings()) {
        AdjustVolume(IVoiceService::Devices::Output, settings->VoiceOutputVolume());
        AdjustVolume(IVoiceService::Devices::Input, settings->VoiceInputVolume());
    }
    LogInfo("Connected to voice server and logged in.");
    OnUserLoggedInEvent.Execute();
    JoinChannelByRoom();
}

void VivoxVoiceManager::JoinChannelByRoom() {
    // Checked again because the status may have changed while the login ran. READY also implies a
    // last joined room, which the next line dereferences.
    if (Status() == READY)
        JoinChannel(QString::number(EngineSmartFoxManager::LastJoinedRoom()->Id()), ChatCapability::AudioOnly, true);
}

// AudioOnly gives audio true and text false, TextOnly the reverse, TextAndAudio both true. A
// channel already listed is left alone, so repeated calls for one room start no second connection.
void VivoxVoiceManager::JoinChannel(const QString& channelName, ChatCapability chatCapability,
                                    bool switchTransmission) {
    if (LoginState() != LoggedIn) return LogError("Cannot join a channel when not logged in.");
    if (Client().Channels().contains(channelName)) return;
    const IVoiceService::Connection connection{chatCapability != ChatCapability::TextOnly,
                                               chatCapability != ChatCapability::AudioOnly, switchTransmission};
    Client().BeginConnect(IdentityOf(channelName), connection, [](const QString& error) {
        if (!error.isEmpty()) LogError("Could not connect to voice channel: " + error);
    });
}

void VivoxVoiceManager::OnParticipantRemoved(const VoiceParticipantPtr& participant) {
    LogInfo("Participant removed");
    ValidArgument(participant);
    if (participant->IsSelf) LogInfo("Unsubscribing from: " + participant->Channel);
    OnParticipantRemovedEvent.Execute(participant);
}

// Keeps the login, so that another room can be joined without signing in again.
void VivoxVoiceManager::DisconnectAllChannels() {
    for (const QString& channel : Client().Channels()) Client().Disconnect(channel);
}

void VivoxVoiceManager::Logout() {
    if (LoginState() == LoggedOut || LoginState() == LoggingOut) return;
    DisconnectAllChannels();
    // Raised before the service logs out, and only here: a logout that the service reports by
    // itself does not raise it. VoicePlayer uses it to let its participant go.
    OnUserLoggedOutEvent.Execute();
    Client().Logout();
}

// A pending wait is dropped first, so at most one attempt is due: calls at 0.0 and 0.3 seconds
// lead to a single attempt at 0.8. Any other coroutine started on this node would be stopped here
// too.
void VivoxVoiceManager::SetDelayedLogin(bool isWanted) {
    StopAllCoroutines();
    if (isWanted) StartCoroutine(LoginWithDelay());
}

Routine VivoxVoiceManager::LoginWithDelay() {
    co_await WaitRealSeconds(0.5);
    TryToJoinRoom();
}

void VivoxVoiceManager::OnJoinRoom() {
    // Retries already spent by a login in progress still count; otherwise a new room starts from
    // 0.
    if (LoginState() != LoggingIn) _retryCount = 0;
    // Behind the account's own listener, so that the account is current when this one runs.
    SFSObserver::Instance().OnUserVariablesUpdate.RemoveListener(this, &VivoxVoiceManager::OnUserVariablesUpdate);
    SFSObserver::Instance().OnUserVariablesUpdate.AddListener(this, &VivoxVoiceManager::OnUserVariablesUpdate);
    // Removing before adding keeps one listener per event however many rooms are joined. The chat
    // and the HUD are looked up at each join and may be missing.
    if (PublicChatController* chat = GameManager::PublicChatController()) {
        chat->OnChatLockStatusChange.RemoveListener(this, &VivoxVoiceManager::OnTableChange);
        chat->OnChatLockStatusChange.AddListener(this, &VivoxVoiceManager::OnTableChange);
    }
    if (GameHUD* table = GameManager::GameHud()) {
        table->OnGameStateUpdate.RemoveListener(this, &VivoxVoiceManager::OnTableChange);
        table->OnGameStateUpdate.AddListener(this, &VivoxVoiceManager::OnTableChange);
    }
    OnTableChange();
}

// A table that hid its players while matching becomes ready only when the game starts.
void VivoxVoiceManager::OnTableChange() {
    TryToJoinRoom();
    RaiseStatusChange();
}

void VivoxVoiceManager::OnSpectatorToPlayer(const SpectatorToPlayerViewModel& change) {
    if (change.user && change.user->IsItMe()) OnTableChange();
}

void VivoxVoiceManager::OnRoomGroupSubscribe(const RoomGroupSubscriptionViewModel& subscription) {
    if (subscription.GroupId() == "default" && GameManager::GameStatus() == GAME_STATUSES::ONLINE)
        DisconnectAllChannels();
    RaiseStatusChange();
}

void VivoxVoiceManager::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (!update.user || !update.user->IsItMe() || !GameManager::Account()) return;
    // Only a mute now in force logs out. Linking an account can lift GUEST_DISABLED, hence the new
    // attempt to join.
    if (update.changedVars.contains("muted") && GameManager::Account()->IsMuted()) {
        Logout();
        RaiseStatusChange();
    } else if (update.changedVars.contains("account_linking")) {
        OnTableChange();
    }
}

void VivoxVoiceManager::OnConnectionLost() {
    Logout();
    RaiseStatusChange();
}

// Switching voice off cancels a waiting login but keeps the session; the seats fall silent because
// VoicePlayer no longer finds the status READY.
void VivoxVoiceManager::OnVoiceSetting(USER_APP_SETTINGS, bool isOn, const QString&) {
    SetDelayedLogin(isOn);
    RaiseStatusChange();
}

void VivoxVoiceManager::OnPermissionUpdate(MICROPHONE_PERMISSION_RESULT result) {
    NewFeatureTag::SetNotNew(NewFeatureTag::NEW_FEATURES::VOICE_CHAT);
    if (result == MICROPHONE_PERMISSION_RESULT::Granted) {
        UserAppSettings::Instance().SetAppSettings(USER_APP_SETTINGS::voiceChat, true, true, QString());
        // Covers a setting that was on already. If the setting's own listener has started a wait,
        // this one replaces it.
        SetDelayedLogin(true);
    } else {
        InGameNotification::AddWithLocalizationUnique("VOICE_CHAT.MICROPHONE_PERMISSION");
    }
    RaiseStatusChange();
}

void VivoxVoiceManager::OnAppPause(bool isPaused) {
    // A waiting login is cancelled before the logout, so that it cannot sign in again just after.
    // On resuming, the login waits half a second.
    SetDelayedLogin(!isPaused);
    if (isPaused) Logout();
}

void VivoxVoiceManager::OnAppQuit() {
    LogInfo("Uninitializing client.");
    Client().Uninitialize();
}

}  // namespace tessel::social
