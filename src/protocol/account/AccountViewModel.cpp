/*
 * Answers the screens' questions about the signed-in player from the values that the readers have
 * stored, and owns the start and end of that state. The constructor creates empty parts and
 * registers the variable actions before anything is parsed; Dispose ends the listening but keeps
 * the values. Most queries only look things up, and they treat a missing client, missing settings
 * or an unlisted id as an ordinary case with a fallback. FinishTutorial is the one that also sends
 * a request.
 */
#include "protocol/account/AccountViewModel.h"

#include "app/GameManager.h"
#include "app/timers/Timer.h"
#include "net/CommandRegistry.h"
#include "net/EngineSmartFoxManager.h"
#include "platform/sfs/SmartFox.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/buddies/BlockStatus.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/lucky_chest/LuckyChestMessages.h"
#include "protocol/missions/MissionFactory.h"
#include "protocol/products/ProductExchange.h"
#include "protocol/rewards/DailyReward.h"
#include "protocol/rewards/RewardDetails.h"
#include "protocol/rewards/VideoSeriesResponse.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/ServerClock.h"
#include "protocol/settings/TutorialViewModel.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/teams/TeamViewModel.h"
#include "protocol/zone/TutorialFinishRequest.h"
#include "store/analytics/AnalyticFactory.h"

namespace tessel {
namespace {

const CommandFamily family([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::SET_ACCOUNT_DATA, hub.OnSetAccount);
});

// Looks up without inserting, as operator[] would, so it also works on const maps. The result is a
// copy, which lets callers pass a temporary such as {} for the absent case.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key, typename Map::mapped_type absent) {
    const auto found = map.find(key);
    return found == map.end() ? absent : found->second;
}

/// Null away from the tables.
sfs::UserPtr MySelfAtTable() {
    // A player in the lobby, or in no room at all, also gets null, so the callers below need just
    // one check.
    const sfs::RoomPtr room = AccountViewModel::LastJoinedRoom();
    return room && room->IsGame() ? AccountViewModel::MySelf() : nullptr;
}

}  // namespace

// The parts whose getters dereference a pointer are created here, so they can be read before the
// first push. The team is left out, since Team() makes it on demand.
AccountViewModel::AccountViewModel()
    : permissions(std::make_shared<PermissionsViewModel>()),
      dailyReward(std::make_shared<DailyRewardViewModel>()),
      videoSeries(std::make_shared<VideoSeriesResponse>()),
      luckyChest(std::make_shared<LuckyChestResponse>()),
      missionFactory(std::make_shared<tessel::MissionFactory>()),
      addictionCounterTimer(std::make_shared<Timer>()),
      teamConfig(std::make_shared<TeamConfigViewModel>()) {
    RegisterUserVariableActions();
}

AccountViewModel::~AccountViewModel() = default;

void AccountViewModel::Dispose() {
    // The listeners go first, so none of them reacts while the team and the timer are shut down.
    listening.reset();
    if (team) team->Dispose();
    addictionCounterTimer->Dispose();
}

TeamViewModel& AccountViewModel::Team() {
    if (!team) team = std::make_shared<TeamViewModel>(*teamConfig);
    return *team;
}

sfs::UserPtr AccountViewModel::MySelf() {
    return EngineSmartFoxManager::MySelf();
}

sfs::RoomPtr AccountViewModel::LastJoinedRoom() {
    return EngineSmartFoxManager::LastJoinedRoom();
}

// False only for someone who is connected and sits at a table without being a player; offline and
// away from the tables it is true.
bool AccountViewModel::IsMyselfPlayer() {
    return !EngineSmartFoxManager::IsConnected() || IsMySelfPlayerOrDefault(true);
}

bool AccountViewModel::IsMySelfPlayerOrDefault(bool defaultValue) {
    const sfs::UserPtr me = MySelfAtTable();
    return me ? me->IsPlayer() : defaultValue;
}

bool AccountViewModel::IsMySelfSpectator() {
    const sfs::UserPtr me = MySelfAtTable();
    return me && me->IsSpectator();
}

int AccountViewModel::MyPlayerId() {
    const sfs::UserPtr me = MySelfAtTable();
    return me ? me->PlayerId() : -1;
}

// The id matters only for card packs and avatars, which yield 0 without one. Other types ignore
// it, and one that has no timer yet is read from a default CountdownTimer.
qint64 AccountViewModel::GetProductRemainingTime(PRODUCT_TYPES type, std::optional<int> id) const {
    if (type == PRODUCT_TYPES::SPECIAL_CARD) return id ? GetRemainingTime(*id, cardPacks) : 0;
    if (type == PRODUCT_TYPES::AVATAR) return id ? GetRemainingTime(*id, avatars) : 0;
    return ValueOr(premiumFeatureTimers, type, {}).RemainingTime();
}

qint64 AccountViewModel::GetRemainingTime(int id, const FinishTimes& finishTimes) {
    // An id that isn't owned is treated as having expired at server time 0.
    return ServerClock::RemainingUntil(ValueOr(finishTimes, id, 0));
}

// Asks without an id, so for card packs and avatars the remaining time is 0 and only a free
// exchange feature can make this true. Until the settings are there, nothing counts as free.
bool AccountViewModel::CanUseProduct(PRODUCT_TYPES type) const {
    if (GetProductRemainingTime(type) > 0) return true;
    const auto settings = GameManager::OnlineGameSettings();
    return settings && settings->GetExchangeFeature(type).IsFree();
}

bool AccountViewModel::CanDiscoveryDisplay() const {
    return CanUseProduct(PRODUCT_TYPES::DISCOVERY);
}

bool AccountViewModel::CanUseWhoView() const {
    return CanUseProduct(PRODUCT_TYPES::WHO_VIEW);
}

bool AccountViewModel::CanRemoveAd() const {
    return CanUseProduct(PRODUCT_TYPES::REMOVE_ADS);
}

bool AccountViewModel::CanAddBuddy() const {
    return CanUseProduct(PRODUCT_TYPES::ADD_BUDDY);
}

bool AccountViewModel::CanUsePrivateRoom() const {
    return CanUseProduct(PRODUCT_TYPES::PRIVATE_TABLE);
}

std::vector<RewardPtr> AccountViewModel::GetRewardsByType(REWARD_CLAIM_TYPES type) const {
    // Filters a copy, so the account's list keeps its contents and order; the rewards themselves
    // are shared with it.
    std::vector<RewardPtr> matches = claimableRewards;
    std::erase_if(matches, [type](const RewardPtr& reward) { return reward->RewardType() != type; });
    return matches;
}

std::vector<RewardPtr> AccountViewModel::GetUnclaimedRewardsByType(REWARD_CLAIM_TYPES type) const {
    std::vector<RewardPtr> matches = GetRewardsByType(type);
    std::erase_if(matches, [](const RewardPtr& reward) { return reward->IsClaimed(); });
    return matches;
}

// "First" follows the current order of claimableRewards: after SortClaimableRewards it is the
// unclaimed one with the highest id.
RewardPtr AccountViewModel::GetFirstClaimableRewardByType(REWARD_CLAIM_TYPES type) const {
    const std::vector<RewardPtr> matches = GetUnclaimedRewardsByType(type);
    return matches.empty() ? nullptr : matches.front();
}

RewardPtr AccountViewModel::KnockoutReward() const {
    return GetFirstClaimableRewardByType(REWARD_CLAIM_TYPES::KNOCKOUT_REWARD);
}

RewardPtr AccountViewModel::GetGiftReward(int senderDbId) const {
    for (const RewardPtr& reward : claimableRewards) {
        const auto* gift = reward->DetailsAs<SendChipRewardDetails>();
        if (gift && gift->UserId() == senderDbId) return reward;
    }
    return nullptr;
}

void AccountViewModel::SortClaimableRewards() {
    // False sorts before true, and the negated id puts higher ids first: 5 claimed, 3 and 9
    // unclaimed give the keys (1, -5), (0, -3) and (0, -9), so the order becomes 9, 3, 5. The id
    // is widened before the minus, so a 32-bit one can't overflow.
    std::ranges::stable_sort(claimableRewards, {}, [](const RewardPtr& reward) {
        return std::pair(reward->IsClaimed(), -qint64(reward->Id()));
    });
}

void AccountViewModel::SetAddictionCounterRemainingTime(int ms) {
    addictionCounterTimer->SetStartTime(ms);
}

bool AccountViewModel::IsTutorialFinished(TUTORIAL_TYPES type) const {
    return std::ranges::find(finishedTutorials, type) != finishedTutorials.end();
}

// The type must be a known enum value, not yet finished, and offered by the current game settings.
// Without settings no tutorial is available.
bool AccountViewModel::IsTutorialAvailable(TUTORIAL_TYPES type) const {
    const auto settings = GameManager::OnlineGameSettings();
    if (!settings || !EnumFromInt<TUTORIAL_TYPES>(int(type)) || IsTutorialFinished(type)) return false;
    return std::ranges::count(settings->Tutorials(), type, &TutorialViewModel::TutorialType) > 0;
}

void AccountViewModel::FinishTutorial(TUTORIAL_TYPES type, const QString& state, bool isFinished) {
    if (IsTutorialFinished(type)) return;
    // Noted before the request goes out, so a repeated call returns early. A tutorial that was
    // left with isFinished false is listed as well and won't be offered again.
    finishedTutorials.push_back(type);
    TutorialFinishRequest(type, isFinished).Send();
    store::AnalyticFactory::Instance().TutorialExit(type, state, isFinished);
}

bool AccountViewModel::IsBuddiesInitialized() {
    const sfs::SmartFox* client = EngineSmartFoxManager::SmartFoxInstance();
    return client && client->BuddyManager().Inited();
}

// Without a client or settings the limit is unknown, and the list is not reported as full.
bool AccountViewModel::IsBuddyListFull() {
    const sfs::SmartFox* client = EngineSmartFoxManager::SmartFoxInstance();
    const auto settings = GameManager::OnlineGameSettings();
    return client && settings && std::ssize(client->BuddyManager().BuddyList()) >= settings->MaxBuddyLimit();
}

int AccountViewModel::OnlineBuddyCount() const {
    return int(std::ranges::count_if(buddies, &TesselBuddy::IsOnline));
}

TesselBuddyPtr AccountViewModel::GetBuddy(int buddyDbId) const {
    const auto found = std::ranges::find(buddies, buddyDbId, &TesselBuddy::DbId);
    return found == buddies.end() ? nullptr : *found;
}

std::vector<int> AccountViewModel::GetAllBuddyIds() const {
    std::vector<int> ids;
    for (const TesselBuddyPtr& buddy : buddies) ids.push_back(buddy->DbId());
    return ids;
}

BLOCK_STATUS AccountViewModel::GetUserBlockStatus(int userDbId) const {
    return ValueOr(blockedUsers, userDbId, BLOCK_STATUS::UNBLOCK);
}

// Relies on UNBLOCK being the lowest status, so that each one above it mutes. IsUserBlocked leaves
// it to BlockStatus which of them also block.
bool AccountViewModel::IsUserMuted(int userDbId) const {
    return GetUserBlockStatus(userDbId) > BLOCK_STATUS::UNBLOCK;
}

bool AccountViewModel::IsUserBlocked(int userDbId) const {
    return BlockStatus::IsBlocked(GetUserBlockStatus(userDbId));
}

int AccountViewModel::GetSendChipUserState(int userDbId) const {
    return ValueOr(sendChipUsers, userDbId, -1);
}

}  // namespace tessel
