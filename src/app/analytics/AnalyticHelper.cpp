/*
 * Turns events of the server hub, the ad network, the settings and voice chat into calls on the
 * AnalyticFactory. The constructor makes all the subscriptions, and each handler then picks out
 * what is worth reporting. Only the chip count needs memory: currentChip and userName carry the
 * last known state from one update to the next.
 */
#include "app/analytics/AnalyticHelper.h"

#include "app/GameManager.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "net/UserParser.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/chat/TableChatMessages.h"
#include "protocol/profiles/AvatarMessages.h"
#include "protocol/rewards/RewardDetails.h"
#include "social/voice/VivoxVoiceManager.h"
#include "store/ads/network/AdNetworkService.h"
#include "store/analytics/AnalyticFactory.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

store::AnalyticFactory& Analytics() {
    return store::AnalyticFactory::Instance();
}

}  // namespace

AnalyticHelper::AnalyticHelper() {
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnAddNewReward.AddListener(this, &AnalyticHelper::OnAddNewReward);
    hub.OnUserVariablesUpdate.AddListener(this, &AnalyticHelper::OnUserVariableUpdate);
    hub.OnUpdateAvatar.AddListener(this, &AnalyticHelper::OnUpdateAvatar);
    hub.OnSendEmoji.AddListener(this, &AnalyticHelper::OnSendEmoji);
    hub.OnStartNewGame.AddListener(this, &AnalyticHelper::OnStartingNewGame);
    using store::IAdNetworkService;
    // Each ad format has its own callbacks, so revenue is subscribed to once for each.
    for (const auto format : {IAdNetworkService::Format::Interstitial, IAdNetworkService::Format::Rewarded}) {
        IAdNetworkService::Instance().CallbacksOf(format).OnRevenuePaid.AddListener(
            this,
            [](const QString& adUnitId, const store::AdInfo& ad) { Analytics().OnAdRevenuePaidEvent(adUnitId, ad); });
    }
    UserAppSettings::Instance().AddListener(USER_APP_SETTINGS::voiceChat, this, &AnalyticHelper::OnVoiceChatSetting);
    // The voice manager may not exist, and then voice logins are not reported. It is looked up
    // just this once.
    if (auto* voice = social::VivoxVoiceManager::Instance())
        voice->OnUserLoggedInEvent.AddListener(this, &AnalyticHelper::OnUserLoggedInVoice);
}

void AnalyticHelper::OnAddNewReward(const BaseOfRewardResponse& reward) {
    const auto* details = reward.DetailsAs<LevelUpRewardDetails>();
    // The type and the details are checked separately, so a level-up reward without matching
    // details is skipped.
    if (reward.RewardType() == REWARD_CLAIM_TYPES::LEVEL_UP && details) Analytics().LevelUp(details->NewLevel());
}

void AnalyticHelper::OnUserVariableUpdate(const UserVariableUpdateViewModel& update) {
    // Updates about other players, or without a change of coins, leave the stored count alone.
    if (!update.user || !update.user->IsItMe() || !update.changedVars.contains(UserVariableNames::COIN)) return;
    // The new count is stored before anything is decided, so that the next difference starts from
    // it even when this one is not reported.
    const qint64 before = std::exchange(currentChip, UserParser(update.user).Chip());
    // The first update, or one after a change of player, only sets the starting point. With 500
    // stored for the same player, a count of 800 reports 300 and a count of 450 reports -50.
    const bool isSamePlayer = std::exchange(userName, update.user->Name()) == update.user->Name();
    if (isSamePlayer && currentChip != before) Analytics().ChipChanged(currentChip - before);
}

void AnalyticHelper::OnUpdateAvatar(const SetAvatarRequest& request) {
    Analytics().Avatar(QString::number(request.id));
}

void AnalyticHelper::OnSendEmoji(const SendEmojiResponse& emoji) {
    const auto account = GameManager::Account();
    // Emojis of other senders are ignored, and before sign-in there is no account to compare with.
    if (account && account->DbId() == emoji.senderDbId) Analytics().Emoji(emoji.bundleName);
}

void AnalyticHelper::OnStartingNewGame() {
    using social::VivoxVoiceManager;
    Analytics().VoiceChat(EnumName(VivoxVoiceManager::LoginState()), UserAppSettings::Instance().VoiceChat(),
                          VivoxVoiceManager::ParticipantCount());
}

void AnalyticHelper::OnVoiceChatSetting(USER_APP_SETTINGS setting, bool state, const QString& place) {
    Analytics().SettingOpened(EnumName(setting), state, place);
}

void AnalyticHelper::OnUserLoggedInVoice() {
    constexpr std::array places{Menus::MainLobby, Menus::GameTable, Menus::HorseRace, Menus::Login, Menus::Loading};
    // The order of the list decides when several menus are showing: with the lobby and the table
    // both up, the lobby is reported.
    const auto showing = std::ranges::find_if(places, MenuManager::IsMenuShowing);
    Analytics().VoiceLoggedIn(showing == places.end() ? "none" : EnumName(*showing));
}

}  // namespace tessel
