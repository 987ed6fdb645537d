/*
 * Answers the commands for the two wheels, the daily and step-by-step bonuses, the chest and the
 * codes, and keeps the progress of missions. Credits reach the account at once, while the pushed
 * answers wait for server.After. The free wheel takes two commands: the spin stores a prize under
 * the account's id, and the claim pays it, starts the wait and counts the spin for the missions.
 * That counting runs through CountMission into ProgressMission, which writes the account's
 * "achievements" and grants the reward at the target. Values in `script` take the place of the
 * draw, the wait and the result of a code.
 */
#include "devserver/features/RewardsFeature.h"

#include "devserver/DevServer.h"
#include "devserver/features/GoodsFeature.h"
#include "platform/system/Clock.h"

namespace tessel::devserver {
namespace {

constexpr qint64 dayMs = 86'400'000;
constexpr qint64 hourMs = 3'600'000;
constexpr double answerDelay = 0.3;

SFSObject Settings(const DevServer& server, const QString& name) {
    return server.fixtures.Get<SFSObject>("settings").Get<SFSObject>(name);
}

// Uses the same two keys as the products in the fixtures, so a drawn product can go into a credit
// list just as theirs do.
SFSObject Product(int type, qint64 value) {
    return {{"productType", type}, {"value2", value}};
}

qint64 ValueOf(const SFSObject& product) {
    return product.Get<qint64>("value2");
}

constexpr int spinFortuneWheelMission = 11;
constexpr int timeLimitedMission = 1;
constexpr int missionReward = 14;

/// A daily mission counts only between its start and its end; one for beginners always.
bool IsRunning(const SFSObject& mission) {
    const qint64 now = Clock::UtcMs();
    const auto end = mission.Find<qint64>("finishDateTime");
    // The start belongs to the period and the end does not: from 1000 to 2000 a mission runs at
    // 1000 and at 1999, but no longer at 2000. Without an end it runs on from its start.
    return mission.Get<int>("timeType") != timeLimitedMission ||
           (mission.Get<qint64>("startDateTime") <= now && (!end || now < *end));
}

const RegisterFeature<RewardsFeature> registration;

}  // namespace

RewardsFeature::RewardsFeature(DevServer& server) : Feature(server) {
    server.OnCommand("run_fortune_wheel", this, &RewardsFeature::RunFreeWheel);
    server.OnCommand("claim_fortune_wheel", this, &RewardsFeature::ClaimFreeWheel);
    server.OnCommand("run_fortune_wheel_iap", this, &RewardsFeature::RunSpecialWheel);
    server.OnCommand("claim_daily_reward", this, &RewardsFeature::ClaimDailyReward);
    server.OnCommand("lucky_chest", this, &RewardsFeature::OpenLuckyChest);
    server.OnCommand("getbonus", this, &RewardsFeature::GetBonus);
    server.OnCommand("get_invite_code_device_config", this, &RewardsFeature::InviteEligibility);
    server.OnCommand("generic_redeem_code", this, &RewardsFeature::Redeem);
}

// A scripted index is returned unchecked and an empty wheel gives 0, so the result may lie outside
// the slices. Both callers test the range before they read a slice, yet still send the index.
int RewardsFeature::WheelIndex(const SFSArray& slices) {
    if (script.wheelIndex) return *script.wheelIndex;
    return slices.Size() ? server.random.Int(0, int(slices.Size())) : 0;
}

// Draws and remembers, but pays nothing: the prize waits in pendingFreePrizes until
// ClaimFreeWheel. A further spin before the claim replaces it, since the wait begins only with the
// claim. A spin that comes too early gets no answer.
void RewardsFeature::RunFreeWheel(Account& sender, const SFSObject&) {
    if (sender.Number("next_spin_time") > Clock::UtcMs()) return;
    const SFSObject wheel = Settings(server, "fortuneWheel");
    const SFSArray slices = wheel.Get<SFSArray>("items");
    const int index = WheelIndex(slices);
    if (index >= 0 && index < int(slices.Size())) {
        pendingFreePrizes[sender.DbId()] = slices.At(index).As<SFSObject>().Get<SFSObject>("productItem");
    }
    SFSObject answer{{"fortuneWheelIndex", index},
                     {"moreRewardMultiplier", wheel.Get<float>("moreRewardMultiplier")},
                     {"fortuneWheelItems", slices}};
    // The callback holds the account by reference, so the account has to outlive the delay. The
    // answer is copied.
    server.After(answerDelay, this, [&sender, answer] { sender.Push("run_fortune_wheel", answer); });
}

// Pays the stored prize once; without one the claim is ignored. The entry is erased only after its
// type and value are read, because `prize` points into the map.
void RewardsFeature::ClaimFreeWheel(Account& sender, const SFSObject& params) {
    const auto prize = pendingFreePrizes.find(sender.DbId());
    if (prize == pendingFreePrizes.end()) return;
    const float extra =
        params.Get<bool>("isShared") ? Settings(server, "fortuneWheel").Get<float>("moreRewardMultiplier") : 0;
    // Sharing adds the multiplier on top of the prize itself: 500 with a multiplier of 0.5 gives
    // 500 * 1.5 = 750, and without sharing 500 * 1. The product is rounded to a whole number.
    const qint64 value = qint64(std::nearbyint(float(ValueOf(prize->second)) * (extra + 1)));
    GoodsFeature::Credit(sender, prize->second.Get<int>("productType"), value);
    pendingFreePrizes.erase(prize);
    // With the default of 4 hours this is now + 14,400,000 ms. RunFreeWheel compares the same
    // variable with the clock.
    sender.SetVariables({{"next_spin_time", Clock::UtcMs() + qint64(script.freeSpinHours * hourMs)}});
    CountMission(sender, spinFortuneWheelMission);
}

// Spends one paid spin and credits the prize in the same step, so unlike the free wheel it needs
// no claim. The spin is spent even when a scripted index hits no slice.
void RewardsFeature::RunSpecialWheel(Account& sender, const SFSObject&) {
    if (sender.Number("fortune_wheel_iap") <= 0) return;
    const SFSArray slices = Settings(server, "specialWheel").Get<SFSArray>("items");
    const int index = WheelIndex(slices);
    sender.AddTo("fortune_wheel_iap", -1);
    if (index >= 0 && index < int(slices.Size())) {
        GoodsFeature::Credit(
            sender, SFSArray(QList<sfs::SFSValue>{slices.At(index).As<SFSObject>().Get<SFSObject>("productItem")}));
    }
    server.After(answerDelay, this, [&sender, index] {
        sender.Push("run_fortune_wheel_iap", {{"fortuneWheelIndex", index}});
    });
}

void RewardsFeature::ClaimDailyReward(Account& sender, const SFSObject& params) {
    SFSObject rewards = sender.Variables().Get<SFSObject>("rewards");
    SFSObject daily = rewards.Get<SFSObject>("daily_reward");
    // Either sign is enough: the flag, or a remaining time that has run out. A claim therefore has
    // to reset both below, or the next one would pass at once.
    const bool isClaimable = daily.Get<bool>("isClaimable") || daily.Get<qint64>("nextRewardRemainingTime") <= 0;
    if (!isClaimable) return;
    const SFSArray ladder = daily.Get<SFSArray>("loyaltyRewards");
    // The clamp keeps the index inside the ladder, and gives 0 for an empty one, which then adds
    // nothing to the total.
    const int day = std::clamp(daily.Get<int>("loyaltyIndex"), 0, std::max(0, int(ladder.Size()) - 1));
    const qint64 dailyPart = ladder.Size() ? ValueOf(ladder.At(day).As<SFSObject>()) : 0;
    // The level and friend rewards count per level and per friend: 1000 for the day, 50 at level 4
    // and 100 for 3 friends make 1000 + 200 + 300 = 1500. A watched video with a multiplier of 1
    // doubles that to 3000.
    const qint64 total = dailyPart + ValueOf(daily.Get<SFSObject>("levelReward")) * daily.Get<int>("level") +
                         ValueOf(daily.Get<SFSObject>("friendReward")) * daily.Get<int>("fbBuddyCount");
    const float factor =
        params.Get<bool>("isRewardedVideoWatched") ? daily.Get<float>("rewardedVideoMultiplier") + 1 : 1;
    sender.AddTo("coin", qint64(float(total) * factor));
    daily.Put("isClaimable", false);
    daily.Put("nextRewardRemainingTime", dayMs);
    // The last step repeats: on a ladder of 7, index 6 gives min(7, 6) = 6 again.
    daily.Put("loyaltyIndex", std::min(day + 1, std::max(0, int(ladder.Size()) - 1)));
    rewards.Put("daily_reward", daily);
    // `rewards` and `daily` are changed apart from the account, so they have to be put back from
    // the inside out before anything shows on it.
    sender.SetVariables({{"rewards", rewards}});
}

void RewardsFeature::OpenLuckyChest(Account& sender, const SFSObject&) {
    // Drawn once and then shared by the credit and the answer, so the player is shown exactly what
    // he got. The first amount is a multiple of 500: a draw of 4 gives 2000.
    const SFSArray contents(
        QList<sfs::SFSValue>{Product(1, 500 * server.random.Int(2, 11)), Product(18, server.random.Int(1, 4))});
    GoodsFeature::Credit(sender, contents);
    const qint64 next = 6 * hourMs;
    server.After(answerDelay, this, [&sender, contents, next] {
        sender.Push("lucky_chest", {{"t", next}, {"r", contents}});
    });
}

// Pays the current step and tells the client how long the following one takes. The range check
// also turns away an empty ladder, which makes ladder.At(next) valid further down. The last step
// repeats: with 3 steps, step 2 leads to min(3, 2) = 2.
void RewardsFeature::GetBonus(Account& sender, const SFSObject&) {
    const SFSArray ladder = Settings(server, "addictionCounter").Get<SFSArray>("items");
    const int step = int(sender.Number("addictionCounterIndex"));
    if (step < 0 || step >= int(ladder.Size())) return;
    GoodsFeature::Credit(sender,
                         SFSArray(QList<sfs::SFSValue>{ladder.At(step).As<SFSObject>().Get<SFSObject>("reward")}));
    const int next = std::min(step + 1, int(ladder.Size()) - 1);
    sender.SetVariables({{"addictionCounterIndex", next}});
    const int wait = ladder.At(next).As<SFSObject>().Get<int>("timeAsMs");
    server.After(answerDelay, this, [&sender, wait, next] {
        sender.Push("setbonus", {{"timeAsMs", wait}, {"nextIndex", next}});
    });
}

void RewardsFeature::InviteEligibility(Account& sender, const SFSObject&) {
    const SFSObject answer{
        {"redeemRemainingTime", 5 * dayMs}, {"isNewUser", true}, {"isNewDevice", true}, {"isAlreadyRedeem", false}};
    server.After(answerDelay, this, [&sender, answer] { sender.Push("get_invite_code_device_config", answer); });
}

// Tries the code as an invitation first and as a promo code second. The code is put in upper case,
// so the keys of "promoCodes" have to be in upper case to be found.
void RewardsFeature::Redeem(Account& sender, const SFSObject& params) {
    const QString code = params.Get<QString>("code").toUpper();
    const QString prefix = Settings(server, "inviteCode").Get<QString>("prefix").toUpper();
    SFSObject answer;
    // Every string starts with an empty prefix, so without this test a missing prefix would turn
    // all promo codes into invitations.
    if (!prefix.isEmpty() && code.startsWith(prefix)) {
        answer = {{"codeType", 2}, {"resultCode", script.redeemResult.value_or(0)}};
    } else {
        const SFSObject promos = server.fixtures.Get<SFSObject>("promoCodes");
        const auto items = promos.Find<SFSArray>(code);
        const int result = script.redeemResult.value_or(items ? 1 : 0);
        answer = {{"codeType", 1}, {"resultCode", result}};
        // A forced result other than 1 withholds the items of a known code, and a forced 1 for an
        // unknown code has no items to credit.
        if (items && result == 1) {
            GoodsFeature::Credit(sender, *items);
            answer.Put("items", *items);
        }
    }
    // The forced result serves one code only, whichever branch used it.
    script.redeemResult.reset();
    server.After(answerDelay, this, [&sender, answer] { sender.Push("generic_redeem_code", answer); });
}

// Looks up the stored progress of each matching mission, 0 if it has none, and hands
// ProgressMission the new total, not the step.
void RewardsFeature::CountMission(Account& account, int missionType,
                                  const std::function<bool(const SFSObject& mission)>& counts) {
    for (const sfs::SFSValue& element : server.fixtures.Get<SFSObject>("account").Get<SFSArray>("achievements")) {
        const auto mission = element.As<SFSObject>();
        if (mission.Get<int>("type") != missionType || !IsRunning(mission) || (counts && !counts(mission))) continue;
        qint64 progress = 0;
        for (const sfs::SFSValue& entry : account.Variables().Get<SFSArray>("achievements")) {
            if (entry.As<SFSObject>().Get<int>("i") == mission.Get<int>("id"))
                progress = entry.As<SFSObject>().Get<qint64>("pl");
        }
        ProgressMission(account, mission.Get<int>("id"), progress + 1);
    }
}

// Rewrites the account's list with this mission's entry at the end. Progress is stored up to the
// target and may also move back. An id without a mission in the fixtures changes nothing.
void RewardsFeature::ProgressMission(Account& account, int missionId, qint64 progress) {
    std::optional<SFSObject> mission;
    for (const sfs::SFSValue& element : server.fixtures.Get<SFSObject>("account").Get<SFSArray>("achievements")) {
        if (element.As<SFSObject>().Get<int>("id") == missionId) mission = element.As<SFSObject>();
    }
    if (!mission) return;
    SFSArray entries;
    qint64 before = 0;
    for (const sfs::SFSValue& element : account.Variables().Get<SFSArray>("achievements")) {
        const auto entry = element.As<SFSObject>();
        if (entry.Get<int>("i") == missionId) {
            before = entry.Get<qint64>("pl");
        } else {
            entries.Add(entry);
        }
    }
    const qint64 target = mission->Get<qint64>("target");
    const qint64 shown = std::min(progress, target);
    entries.Add(SFSObject{{"i", missionId}, {"pl", shown}});
    account.SetVariables({{"achievements", entries}});
    // Only the step across the target grants. With a target of 3, going from 2 to 3 grants; a
    // later 4 is cut to 3, and as `before` is already 3 nothing more is granted.
    if (before < target && shown >= target) {
        server.Get<GoodsFeature>().Grant(account, {{"type", missionReward},
                                                   {"rewards", mission->Get<SFSArray>("rewards")},
                                                   {"details", SFSObject{{"mission", *mission}}}});
    }
}

}  // namespace tessel::devserver
