/*
 * Builds rewards, either parsed from the server or made by a screen, and defines the order in
 * which they are listed. The reward's type decides which details class reads the nested "details"
 * object. Parsing leaves the priority at 0 while both constructors with a type set it to 1, which
 * is how CompareTo() tells the two sources apart.
 */
#include "protocol/rewards/RewardClaims.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "protocol/rewards/RewardDetails.h"

namespace tessel {
namespace {

const CommandFamily family([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::ADD_REWARD, hub.OnAddNewReward);
    commands.AddResponse(ServerZoneCmds::CLAIM_REWARD_RESULT, hub.OnClaimRewardResult);
});

// Returns the base pointer, so every case of the switch below has the same type; DetailsAs()
// recovers the concrete one.
template <class Details>
std::shared_ptr<BaseOfRewardDetails> Read(const SFSObject& reward) {
    return std::make_shared<Details>(reward.Get<SFSObject>("details"));
}

// Null is a normal result, for a reward without details or of a type not listed here. A new
// details class needs its case here to be read.
std::shared_ptr<BaseOfRewardDetails> ReadDetails(REWARD_CLAIM_TYPES type, const SFSObject& reward) {
    using enum REWARD_CLAIM_TYPES;
    if (reward.IsNull("details")) return nullptr;
    switch (type) {
        case LEADERBOARD: return Read<LeaderboardRewardDetails>(reward);
        case INVITE_CODE: return Read<InviteCodeRewardDetails>(reward);
        case FOOTBALL_BETS_REFUND:
        case FOOTBALL_BETS_REWARD: return Read<FootballBetsRewardDetails>(reward);
        case LEVEL_UP: return Read<LevelUpRewardDetails>(reward);
        case WELCOME_REWARD: return Read<RewelcomeRewardDetails>(reward);
        case MISSION: return Read<MissionRewardDetails>(reward);
        case SEND_CHIP: return Read<SendChipRewardDetails>(reward);
        case TEAM_AID: return Read<TeamAidRewardDetails>(reward);
        case TEAM_BATTLE:
        case TEAM_CHEST: return Read<TeamEventRewardDetails>(reward);
        default: return nullptr;
    }
}

}  // namespace

// Without a remaining time the countdown stays empty and IsClaimed() follows the flag from
// SetIsClaimed().
BaseOfRewardResponse::BaseOfRewardResponse(REWARD_CLAIM_TYPES type, std::optional<qint64> remainingMs)
    : rewardType(type), priority(1) {
    if (remainingMs) remainingCountdown = CountdownTimer(*remainingMs);
}

BaseOfRewardResponse::BaseOfRewardResponse(REWARD_CLAIM_TYPES type, const std::vector<ProductItem>& items,
                                           std::shared_ptr<BaseOfRewardDetails> details,
                                           std::optional<CountdownTimer> countdown)
    : rewardType(type), details(std::move(details)), remainingCountdown(countdown), priority(1) {
    // Builds fresh items from type and value, so whatever else the given products hold is left
    // behind.
    for (const ProductItem& item : items) rewards.emplace_back(item.ProductType(), item.Value());
}

// A null other sorts before this one. Between two unclaimed rewards, a screen's row against a
// server's gives 0 - 1 = -1 and goes first. A running countdown counts as claimed, so the result
// can change with time alone.
int BaseOfRewardResponse::CompareTo(const BaseOfRewardResponse* other) const {
    if (!other) return 1;
    if (IsClaimed() != other->IsClaimed()) return IsClaimed() ? 1 : -1;
    return other->priority - priority;
}

void BaseOfRewardResponse::Parse(const SFSObject& data) {
    id = ReadOr(data, "id", -1);
    rewardType = REWARD_CLAIM_TYPES(ReadOr(data, "type", -1));
    rewards = ProductItem::ToList(ReadOr<SFSArray>(data, "rewards"));
    // Needs rewardType from above, as the type selects the details class.
    details = ReadDetails(rewardType, data);
}

QString ClaimRewardRequest::CMD() const {
    return ServerZoneCmds::CLAIM_REWARD;
}

void ClaimRewardResultResponse::Parse(const SFSObject& data) {
    rewardIds = data.Require<std::vector<int>>("rewardIds");
}

}  // namespace tessel
