// How the account reads "setaccountdata" and the own user's variables.

#include "app/GameManager.h"
#include "app/settings/UserAppSettings.h"
#include "app/vocabulary/VariableNames.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "net/SFSUtils.h"
#include "net/ServerZoneCmds.h"
#include "net/UserParser.h"
#include "net/UserVariableUtils.h"
#include "platform/sfs/SmartFox.h"
#include "platform/system/Error.h"
#include "platform/system/Log.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/account/KnockOutUserVariables.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/lucky_chest/LuckyChestMessages.h"
#include "protocol/missions/MissionFactory.h"
#include "protocol/rewards/DailyReward.h"
#include "protocol/rewards/RewardDetails.h"
#include "protocol/rewards/VideoSeriesResponse.h"
#include "protocol/settings/ServerClock.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "social/age_gate/AgeGateData.h"

namespace tessel {
namespace {

namespace Names = UserVariableNames;

/// The variable that holds each timed feature's expiry.
const std::map<PRODUCT_TYPES, const char*> userVariableNamesByProductType{
    {PRODUCT_TYPES::ADD_BUDDY, Names::ADD_BUDDY_FINISH_TIME},
    {PRODUCT_TYPES::DISCOVERY, Names::DISCOVERY_FINISH_TIME},
    {PRODUCT_TYPES::PRIVATE_TABLE, Names::PRIVATE_TABLE_FINISH_TIME},
    {PRODUCT_TYPES::REMOVE_ADS, Names::REMOVE_ADS_FINISH_TIME},
    {PRODUCT_TYPES::WHO_VIEW, Names::WHO_VIEW_FINISH_TIME},
    {PRODUCT_TYPES::EMOJI_GIF, Names::EMOJI_GIF},
    {PRODUCT_TYPES::EMOJI_STANDARD, Names::EMOJI_STANDARD},
    {PRODUCT_TYPES::EMOJI_STICKERS, Names::EMOJI_STICKERS},
    {PRODUCT_TYPES::PRIORITY_SUPPORT, Names::PRIORTY_SUPPORT},
};

/// Zero or empty when it is missing.
template <class T>
T Mine(const char* variable) {
    return UserVariableUtils::TryToGetOrDefault<T>(AccountViewModel::MySelf(), variable);
}

// For variables that a step can't do without: an absent one fails here under its own name, where
// Mine would go on with an empty value.
SFSObject RequireMine(const char* variable) {
    return *Require(UserVariableUtils::TryToGet<SFSObject>(AccountViewModel::MySelf(), variable), variable);
}

// The server sends points in time, while the timer takes what is left, so the conversion is made
// at the moment of reading.
CountdownTimer CountdownTo(qint64 serverTime) {
    return CountdownTimer(ServerClock::RemainingUntil(serverTime));
}

// The flag is what tells a real 0 from a failure, as toInt returns 0 for both: "12" gives 12, but
// "12a", an empty key or a number too large for int throws.
int IdOf(const QString& key) {
    bool isNumber = false;
    const int id = key.toInt(&isNumber);
    if (!isNumber) throw Error(QString("\"%1\" is not an id").arg(key));
    return id;
}

// Builds a new map for the caller to assign. Items that are gone from the variable thus disappear,
// and when a key is no id the caller's old map stays whole. A missing variable gives an empty map.
AccountViewModel::FinishTimes GetRemainingCustomizationTime(const char* variable) {
    const auto owned = Mine<SFSObject>(variable);
    AccountViewModel::FinishTimes finishTimes;
    for (const QString& key : owned.GetKeys()) finishTimes[IdOf(key)] = ReadOr<qint64>(owned, key);
    return finishTimes;
}

}  // namespace

// The steps that take the data read the push; the others read the own user's variables, which must
// have arrived by then. Since a failure skips all that follows, the place of a step also decides
// what is lost with it.
void AccountViewModel::Parse(const SFSObject& data) {
    // The first step that fails ends the reading; those before it keep their effect.
    Log::Guard([&] {
        UpdateCommonUserData();
        ParseProfile(data);
        ParseAddiction(data);
        ParseCollectibles(data);
        ParseInvitation(data);
        // Needs its variable: without LINKED_ACCOUNTS, the knockout, inventory, social and buddy
        // steps below do not run.
        RefreshLinkingData();
        RefreshKnockout();
        InitInventory();
        InitSocial();
        InitBuddyModel();
    });
}

void AccountViewModel::ParseProfile(const SFSObject& data) {
    // Required, so a push without "t" ends the reading here, with only the common user data
    // updated.
    teamConfig = MakeResponse<TeamConfigViewModel>(data.Require<SFSObject>("t"));
    permissions = MakeResponse<PermissionsViewModel>(data.Get<SFSObject>("permissions"));
    email = ReadOr(data, "email", "");
    // Without the key the earlier room id stays. With the key but no id inside, it becomes -1,
    // which HasIncompleteGame treats like 0: no game.
    if (data.ContainsKey("incompleteGame")) {
        incompleteRoomId = ReadOr(data.Get<SFSObject>("incompleteGame"), "incompleteRoomId", -1);
    }
    GameManager::UserAppSettings().OverrideSettings(ReadOr<SFSObject>(data, "appSettings"));
    // The push tells only that the age was validated, not the age itself, so the lowest age
    // allowed to play is set.
    if (ReadOr(data, "ageValidated", false))
        GameManager::AgeGate()->SetAge(social::AgeGateData::MIN_AGE_FOR_PLAY, false);
}

void AccountViewModel::ParseAddiction(const SFSObject& data) {
    addictionCounterIndex = ReadOr(data, "addictionCounterIndex", 0);
    // The value is in milliseconds, so the fallback is 1,000 seconds, or 16 minutes and 40
    // seconds.
    SetAddictionCounterRemainingTime(ReadOr(data, "addictionCounterRemainingTime", 1'000'000));
}

// The missions have to be added first, because UpdateMissionProgresses looks each one up in the
// factory and passes over those it doesn't find. The same goes for completed missions, which
// UpdateRewards hands to that factory.
void AccountViewModel::ParseCollectibles(const SFSObject& data) {
    for (const sfs::SFSValue& mission : ReadOr<SFSArray>(data, "achievements"))
        missionFactory->Add(mission.As<SFSObject>());
    videoSeries = MakeResponse<VideoSeriesResponse>(data.Require<SFSObject>("rvs"));
    luckyChest = std::make_shared<LuckyChestResponse>(ReadOr<qint64>(data, "lcr"));
    // With false, here and for the missions, the first reading fills the lists without announcing
    // what was already there. The actions for later changes pass true.
    UpdateRewards(false);
    UpdateMissionProgresses(false);
    UpdateFortuneWheel();
    UpdateSpecialWheel();
    UpdateSpecialWheelCount();
}

void AccountViewModel::ParseInvitation(const SFSObject& data) {
    inviteCode = ReadOr(data, "inviteCode", "");
}

// Reads through the registered actions, so a variable is handled in one place only. Each name in
// the list needs an entry in RegisterUserVariableActions, because at() throws for an unknown one
// and that would end the reading.
void AccountViewModel::InitInventory() {
    // For discovery this sets only the expiry timer; the limit and the reset time are read by
    // UpdateDiscovery.
    for (const auto& [type, variable] : userVariableNamesByProductType) UpdateSpecialFeatureTimer(type);
    for (const char* variable :
         {Names::AVATAR, Names::SPECIAL_CARD_PACKS, Names::TUTORIAL_FINISHED, Names::MEGAPHONE,
          Names::SEND_CHIP_MIN_GAME, Names::GAMES_COMPLETED_TODAY, Names::GAMES_FINISHED, Names::CAN_SHOW_RATING}) {
        userVariableActions.at(variable)();
    }
}

void AccountViewModel::InitSocial() {
    // This list has no variable to be read from, so a new account push simply starts it empty.
    reportedGlobalMessages.clear();
    UpdateMuted();
    UpdateBlockedUsers();
    UpdateSendChipUsers();
    UpdateFBBuddies();
}

// Clears before the check, so no buddies of an earlier session remain when the manager isn't
// ready. The check also covers a missing client, which the loop then dereferences.
void AccountViewModel::InitBuddyModel() {
    buddies.clear();
    if (!IsBuddiesInitialized()) return;
    for (const sfs::BuddyPtr& entry : EngineSmartFoxManager::SmartFoxInstance()->BuddyManager().BuddyList()) {
        buddies.push_back(std::make_shared<TesselBuddy>(entry));
    }
}

// Maps a variable's name to the step that rereads it. The actions capture this, so they are valid
// only for the object that registered them, and the class can't be copied. The constructor calls
// this before any push can be parsed, since InitInventory relies on the entries.
void AccountViewModel::RegisterUserVariableActions() {
    userVariableActions = {
        {Names::MISSIONS, [this] { UpdateMissionProgresses(true); }},
        {Names::FORTUNE_WHEEL_NEXT_SPIN_TIME, [this] { UpdateFortuneWheel(); }},
        {Names::FORTUNE_WHEEL_IAP, [this] { UpdateSpecialWheelCount(); }},
        {Names::SPECIAL_WHEEL_NEXT_SPIN_TIME, [this] { UpdateSpecialWheel(); }},
        {Names::REWARDS, [this] { UpdateRewards(true); }},
        {Names::DISCOVERY, [this] { UpdateDiscovery(); }},
        {Names::AVATAR, [this] { avatars = GetRemainingCustomizationTime(Names::AVATAR); }},
        {Names::SPECIAL_CARD_PACKS, [this] { cardPacks = GetRemainingCustomizationTime(Names::SPECIAL_CARD_PACKS); }},
        {Names::MEGAPHONE, [this] { megaphone = Mine<qint64>(Names::MEGAPHONE); }},
        {Names::SEND_CHIP_MIN_GAME, [this] { sendChipMinGame = Mine<bool>(Names::SEND_CHIP_MIN_GAME); }},
        {Names::GAMES_COMPLETED_TODAY, [this] { gamesCompletedToday = Mine<int>(Names::GAMES_COMPLETED_TODAY); }},
        {Names::GAMES_FINISHED, [this] { gamesFinishedCount = Mine<int>(Names::GAMES_FINISHED); }},
        {Names::CAN_SHOW_RATING, [this] { canShowRating = Mine<bool>(Names::CAN_SHOW_RATING); }},
        {Names::TUTORIAL_FINISHED, [this] { ParseFinishedTutorials(); }},
        {Names::MUTED, [this] { UpdateMuted(); }},
        {Names::BLOCKED_USERS, [this] { UpdateBlockedUsers(); }},
        {Names::SEND_CHIP_USERS, [this] { UpdateSendChipUsers(); }},
        {Names::BUDDY_DATA, [this] { UpdateFBBuddies(); }},
        {Names::KNOCKOUT, [this] { RefreshKnockout(); }},
        {Names::LINKED_ACCOUNTS, [this] { RefreshLinkingData(); }},
    };
    for (const auto& [type, variable] : userVariableNamesByProductType) {
        // Discovery's expiry is read along with its "discovery" variable.
        if (type == PRODUCT_TYPES::DISCOVERY) continue;
        // The type is copied into the action, which lives on after the loop.
        userVariableActions[variable] = [this, feature = type] { UpdateSpecialFeatureTimer(feature); };
    }
}

void AccountViewModel::UpdateCommonUserData() {
    const UserParser me(MySelf());
    chip = me.Chip();
    tesselMoney = me.TesselMoney();
    dbId = me.DbId();
    dbIdAsString = me.DbIdAsString();
    name = me.Name();
    profilePhoto = me.ProfilePhoto();
    level = me.Level();
    displayBadge = me.DisplayBadge();
}

// The four ids are replaced together. An empty id means that the sign-in is not linked, as the
// IsLinked getters test just for that.
void AccountViewModel::RefreshLinkingData() {
    const SFSObject links = RequireMine(Names::LINKED_ACCOUNTS);
    linkedFacebookId = links.Get<QString>("facebook_linked");
    linkedPlayGamesId = links.Get<QString>("play_games_linked");
    linkedAppleId = links.Get<QString>("apple_linked");
    linkedGuestId = links.Get<QString>("guest_linked");
}

// Having no entry is a normal state here, so the variable is read without RequireMine and its
// absence turns into a null knockout.
void AccountViewModel::RefreshKnockout() {
    const auto entry = UserVariableUtils::TryToGet<SFSObject>(MySelf(), Names::KNOCKOUT);
    knockout = entry ? std::make_shared<KnockOutUserVariables>(*entry) : nullptr;
    // The wait for the deletion is over once the entry is gone. While an entry is still there, the
    // flag keeps its value.
    if (!knockout) isWaitingDeleteKnockout = false;
}

// Takes only types listed in userVariableNamesByProductType; at() throws for others. Avatars and
// card packs are not among them, as they expire item by item.
void AccountViewModel::UpdateSpecialFeatureTimer(PRODUCT_TYPES type) {
    premiumFeatureTimers[type] = CountdownTo(Mine<qint64>(userVariableNamesByProductType.at(type)));
}

// The expiry is set before the required object is read, so it is up to date even if "discovery" is
// missing and the rest fails.
void AccountViewModel::UpdateDiscovery() {
    UpdateSpecialFeatureTimer(PRODUCT_TYPES::DISCOVERY);
    const SFSObject discovery = RequireMine(Names::DISCOVERY);
    discoveryLimit = discovery.Get<int>("limit");
    discoveryResetTime = CountdownTo(discovery.Get<qint64>("reset_time"));
}

void AccountViewModel::ParseFinishedTutorials() {
    // One character for each type, counting from 1: "1101" stands for 1, 2 and 4.
    const auto flags = Mine<QString>(Names::TUTORIAL_FINISHED);
    // Rebuilt from the server's text alone: a type that FinishTutorial added locally remains only
    // if its flag has arrived too. A missing variable leaves none finished.
    finishedTutorials.clear();
    for (int index = 0; index < flags.size(); ++index) {
        if (flags[index] != '0') finishedTutorials.push_back(TUTORIAL_TYPES(index + 1));
    }
}

// The ban is sent as a duration, not as a point in time, so it goes to the timer without
// CountdownTo.
void AccountViewModel::UpdateMuted() {
    muted = Mine<qint64>(Names::MUTED);
    mutedTimer.SetRemainingTime(muted);
}

// The keys are user ids written as text: {"42": 1} becomes blockedUsers[42] = BLOCK_STATUS(1).
// Whoever is no longer listed falls back to UNBLOCK in GetUserBlockStatus.
void AccountViewModel::UpdateBlockedUsers() {
    const auto statuses = Mine<SFSObject>(Names::BLOCKED_USERS);
    blockedUsers.clear();
    for (const QString& key : statuses.GetKeys()) blockedUsers[IdOf(key)] = BLOCK_STATUS(statuses.Get<int>(key));
}

// Turns the "scu" list into a map from "i" to "s": {"i": 7, "s": 1} becomes sendChipUsers[7] = 1.
// If an id comes twice, the later entry wins.
void AccountViewModel::UpdateSendChipUsers() {
    sendChipUsers.clear();
    for (const sfs::SFSValue& element : ReadOr<SFSArray>(Mine<SFSObject>(Names::SEND_CHIP_USERS), "scu")) {
        const auto& user = element.As<SFSObject>();
        sendChipUsers[user.Get<int>("i")] = user.Get<int>("s");
    }
}

void AccountViewModel::UpdateFBBuddies() {
    fbBuddiesIDs = ReadOr<QStringList>(Mine<SFSObject>(Names::BUDDY_DATA), Names::FB_BUDDIES);
}

// Compares the rewards by id with the list held so far. If that has 1 and 2 and the variable now
// brings 2 and 3, only 3 is treated as new, 2 is replaced by its fresh object and 1 drops out
// without notice.
void AccountViewModel::UpdateRewards(bool fire) {
    const SFSObject rewards = RequireMine(Names::REWARDS);
    dailyReward = std::make_shared<DailyRewardViewModel>(rewards.Require<SFSObject>("daily_reward"));

    auto incoming = SFSUtils::GetArray(ReadOr<SFSArray>(rewards, Names::CLAIMABLE_REWARDS),
                                       MakeResponse<BaseOfRewardResponse, SFSObject>);
    for (const RewardPtr& reward : incoming) {
        // Known ids are tracked too, because each reading makes new objects for them.
        Track(reward);
        const bool isNew = std::ranges::count(claimableRewards, reward->Id(), &BaseOfRewardResponse::Id) == 0;
        if (isNew) OnRewardAppeared(reward, fire);
    }
    // Last, so that those who hear of a new reward do not find it listed already.
    claimableRewards = std::move(incoming);
}

// The completed mission is filed whether or not fire is set; fire decides only if ADD_REWARD is
// passed on to the observer. Rewards of another kind have no MissionRewardDetails and skip the
// first step.
void AccountViewModel::OnRewardAppeared(const RewardPtr& reward, bool fire) {
    const auto* completed = reward->DetailsAs<MissionRewardDetails>();
    if (completed && completed->Mission()) missionFactory->AddCompletedMission(completed->Mission(), reward);
    if (fire) SFSObserver::ExecuteCmd(ServerZoneCmds::ADD_REWARD, reward);
}

// Each entry names a mission by "i" and its progress by "pl", which counts as 0 when missing. A
// mission that the factory doesn't have is skipped, and the rest are still updated.
void AccountViewModel::UpdateMissionProgresses(bool notify) {
    for (const sfs::SFSValue& element : Mine<SFSArray>(Names::MISSIONS)) {
        const auto& entry = element.As<SFSObject>();
        const MissionPtr mission = missionFactory->Item(entry.Get<int>("i"));
        if (mission) missionFactory->Progress(*mission, ReadOr<qint64>(entry, "pl"), notify);
    }
}

void AccountViewModel::UpdateFortuneWheel() {
    fortuneWheelNextSpin = CountdownTo(Mine<qint64>(Names::FORTUNE_WHEEL_NEXT_SPIN_TIME));
    // A new spin time replaces the local note that the wheel was claimed. If the flag stayed set,
    // HasFortuneWheel would remain false even after the countdown ran out.
    fortuneWheelClaimed = false;
}

void AccountViewModel::UpdateSpecialWheel() {
    // This wheel has no claimed flag, so its countdown alone decides HasSpecialWheel.
    specialWheelNextSpin = CountdownTo(Mine<qint64>(Names::SPECIAL_WHEEL_NEXT_SPIN_TIME));
}

void AccountViewModel::UpdateSpecialWheelCount() {
    fortuneWheelIAP = Mine<int>(Names::FORTUNE_WHEEL_IAP);
}

}  // namespace tessel
