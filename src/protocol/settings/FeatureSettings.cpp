/*
 * Reads the settings of several separate features, each into a model of its own. A key that the
 * server leaves out gets the default written beside it, so a sparse answer still fills the model.
 * Rewards read with Require have no such default and must be sent.
 */
#include "protocol/settings/FeatureSettings.h"

#include "net/SFSUtils.h"
#include "platform/system/Log.h"

namespace tessel {
namespace {

// Converts to float before dividing, so fractions survive: 2'500 gives 2.5, where whole numbers
// would give 2.
float ReadMsAsSeconds(const SFSObject& data, const char* key, int defaultMs) {
    return float(ReadOr(data, key, defaultMs)) / 1000;
}

}  // namespace

void InvitationSettingsViewModel::Parse(const SFSObject& data) {
    friendReward = ReadOr(data, "friendReward", 1000);
    // The type travels as a number, so the default is turned into one and the result is turned
    // back.
    friendRewardType = PRODUCT_TYPES(ReadOr(data, "friendRewardType", int(PRODUCT_TYPES::CHIP)));
    friendCountForReward = ReadOr(data, "friendCountForReward", 50);
}

void InviteCodeConfigViewModel::Parse(const SFSObject& data) {
    isActive = ReadOr(data, "isActive", false);
    redeemReward = ProductItem(ReadOr<SFSObject>(data, "redeemReward"));
    inviteReward = ProductItem(ReadOr<SFSObject>(data, "inviteReward"));
    completeGameCount = ReadOr(data, "completeGameCount", 0);
    maxRewardCountInADay = ReadOr(data, "maxRewardCountInADay", 0);
    deviceRedeemExpireDay = ReadOr(data, "deviceRedeemExpireDay", 0);
    prefix = ReadOr(data, "prefix", "REF");
    // The only switch here that is on when the server leaves it out; isActive and
    // newUserCheckActive are then off.
    timeRestrictionActive = ReadOr(data, "timeRestrictionActive", true);
    newUserCheckActive = ReadOr(data, "newUserCheckActive", false);
}

void SpecialLeaderboardViewModel::Parse(const SFSObject& data) {
    ttl.SetRemainingTime(ReadOr<qint64>(data, "specialLeaderBoardTTL"));
    bundle = ReadOr(data, "specialLeaderBoardBundle", "");
    ruleUrl = ReadOr(data, "ruleUrl", "");
}

void ChallengeSettingsViewModel::Parse(const SFSObject& data) {
    // These four times are sent in milliseconds and kept in seconds, so the default of 20'000
    // becomes 20.
    publicChallengeLifeTime = ReadMsAsSeconds(data, "publicChallengeLifeTime", 20'000);
    privateChallengeLifeTime = ReadMsAsSeconds(data, "privateChallengeLifeTime", 20'000);
    publicChallengeOnScreenTime = ReadMsAsSeconds(data, "publicChallengeOnScreenTime", 5'000);
    privateChallengeOnScreenTime = ReadMsAsSeconds(data, "privateChallengeOnScreenTime", 5'000);
    publicChallengeLimit = ReadOr(data, "publicChallengeLimit", 5);
    privateChallengeLimit = ReadOr(data, "privateChallengeLimit", 5);
    maxSendCount = ReadOr(data, "maxSendCount", 25);
    // The two periods are kept as sent, without the division used above: 15'000 stays 15'000. The
    // keys are spelt Challenge and the fields Challange, so a rename of the fields must not touch
    // the keys.
    superChallangePeriod = ReadOr(data, "superChallengePeriod", 15'000);
    buddyChallangePeriod = ReadOr(data, "buddyChallengePeriod", 15'000);
    superChallengeUserCount = ReadOr(data, "superChallengeUserCount", 0);
}

void AddictionCounterSettingsModel::Parse(const SFSObject& data) {
    isActive = ReadOr(data, "isActive", false);
    // A broken step shortens the ladder; the rest of the settings are still read.
    Log::Guard([&] { ParseItems(data.Get<SFSArray>("items")); });
}

void AddictionCounterSettingsModel::ParseItems(const SFSArray& steps) {
    for (const sfs::SFSValue& element : steps) {
        const auto& step = element.As<SFSObject>();
        // The item is complete before it is added, so a step with a broken reward leaves nothing
        // half filled. If the third of five steps fails, the list keeps the first two and the last
        // two are not read.
        items.push_back({.time = ReadOr(step, "timeAsMs", 100'000),
                         .reward = ProductItem(step.Require<SFSObject>("reward")),
                         .index = ReadOr(step, "index", 0)});
    }
}

void BaseGlobalChatSettingsViewModel::Parse(const SFSObject& data) {
    minLevel = ReadOr(data, "l", 5);
    sendInterval = ReadOr(data, "i", 5'000);
    megaphoneShowTimeMS = ReadOr(data, "m", 3'000);
}

void AdConfigViewModel::Parse(const SFSObject& data) {
    rewardedVideoEnable = ReadOr(data, "rewardVideoEnable", false);
    // The key does not match the field's name; the two have to be changed separately.
    rewardedVideoReward = ReadOr(data, "rewardWithNoIdfa", 0);
}

void SendChipSettingsViewModel::Parse(const SFSObject& data) {
    sendChipActive = ReadOr(data, "a", false);
    minGameCountForSendChip = ReadOr(data, "g", 0);
    sendChipTimeInterval = ReadOr<qint64>(data, "t", 86'400'000);
    // Read last and without a default, so the three values above are already set if the product
    // turns out to be missing.
    productItem = tessel::ProductItem(data.Require<SFSObject>("p"));
}

void TutorialConfigViewModel::Parse(const SFSObject& data) {
    // Each level falls back by itself: if only n is sent, as 4, the two levels are 4 and 5.
    newUserTutorialLevel = ReadOr(data, "n", 3);
    newUserTutorialLevelMax = ReadOr(data, "m", 5);
}

}  // namespace tessel
