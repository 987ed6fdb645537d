/*
 * Credits products to an account's variables, and keeps rewards waiting until the player claims
 * them. The product type picks one of four ways to credit: adding to a number, extending a finish
 * time, extending one item's finish time inside an object, or adding knockout lives. Grant puts a
 * reward into the "c" array of the "rewards" variable without crediting it; Claim later takes it
 * out, credits its products and raises onClaimed.
 */
#include "devserver/features/GoodsFeature.h"

#include "devserver/DevServer.h"
#include "platform/system/Clock.h"

namespace tessel::devserver {
namespace {

constexpr int knockoutLife = 9;

// The variable of each kind of product, by its number.
const std::map<int, QString> counted{{1, "coin"}, {8, "fortune_wheel_iap"}, {18, "tessel_money"}, {25, "megaphone"}};
const std::map<int, QString> ownedOneByOne{{7, "special_card_packs"}, {19, "avatar"}};
const std::map<int, QString> timed{
    {11, "remove_ads_finish_time"},
    {12, "special_badges_finish_time"},
    {13, "private_table_finish_time"},
    {14, "add_buddy_finish_time"},
    {15, "who_view_finish_time"},
    {16, "discovery_highlight_finish_time"},
    {17, "discovery_finish_time"},
    {20, "emoji_standard"},
    {21, "emoji_gif"},
    {22, "emoji_stickers"},
    {23, "priority_support"},
};

// Adds to whichever is later, the old finish time or now. With now at 8000 and 1000 to add, a
// finish time of 10000 becomes 11000, while an expired 5000 becomes 9000, so time already run out
// is not charged against the purchase.
qint64 Extended(qint64 finishTime, qint64 ms) {
    return std::max(finishTime, Clock::UtcMs()) + ms;
}

SFSObject ObjectVariable(const Account& account, const QString& name) {
    return account.Variables().Get<SFSObject>(name);
}

void SetWaitingRewards(Account& account, const SFSArray& waiting) {
    // Starts from the current object so that its entries other than "c" survive the write.
    SFSObject rewards = ObjectVariable(account, "rewards");
    rewards.Put("c", waiting);
    account.SetVariables({{"rewards", rewards}});
}

const RegisterFeature<GoodsFeature> registration;

}  // namespace

GoodsFeature::GoodsFeature(DevServer& server) : Feature(server) {
    server.OnCommand("claim_reward", this, &GoodsFeature::Claim);
}

// The value is an amount for counted products and lives, and milliseconds for the rest. A type
// found in none of the tables changes nothing.
void GoodsFeature::Credit(Account& account, int productType, qint64 value, int productId) {
    if (counted.contains(productType)) {
        account.AddTo(counted.at(productType), value);
    } else if (timed.contains(productType)) {
        const QString& name = timed.at(productType);
        account.SetVariables({{name, Extended(account.Number(name), value)}});
    } else if (ownedOneByOne.contains(productType)) {
        const QString& name = ownedOneByOne.at(productType);
        const QString id = QString::number(productId);
        SFSObject finishTimes = ObjectVariable(account, name);
        // Each item has its own finish time under its id: type 19 with productId 5 extends entry
        // "5" of "avatar" and leaves the other avatars alone.
        finishTimes.Put(id, Extended(finishTimes.Get<qint64>(id), value));
        account.SetVariables({{name, finishTimes}});
    } else if (productType == knockoutLife) {
        SFSObject entry = ObjectVariable(account, "knockout");
        entry.Put("health_count", entry.Get<int>("health_count") + int(value));
        account.SetVariables({{"knockout", entry}});
    }
}

void GoodsFeature::Credit(Account& account, const SFSArray& products) {
    for (const sfs::SFSValue& element : products) {
        const auto product = element.As<SFSObject>();
        Credit(account, product.Get<int>("productType"), product.Get<qint64>("value2"), product.Get<int>("productId"));
    }
}

int GoodsFeature::Grant(Account& account, SFSObject reward) {
    // Overwrites any id the caller had set. The counter is shared by all accounts and is raised
    // first, so the first reward gets 9001.
    reward.Put("id", ++lastRewardId);
    auto waiting = ObjectVariable(account, "rewards").Get<SFSArray>("c");
    waiting.Add(reward);
    SetWaitingRewards(account, waiting);
    return lastRewardId;
}

void GoodsFeature::Claim(Account& sender, const SFSObject& params) {
    const auto wanted = params.Require<std::vector<int>>("rewardIds");
    std::vector<SFSObject> claimed;
    SFSArray waiting;
    for (const sfs::SFSValue& element : ObjectVariable(sender, "rewards").Get<SFSArray>("c")) {
        const auto reward = element.As<SFSObject>();
        // Asking by membership means an id listed twice still pays once, and an id that is not
        // waiting is passed over.
        if (std::ranges::count(wanted, reward.Get<int>("id")) > 0) {
            claimed.push_back(reward);
        } else {
            waiting.Add(reward);
        }
    }

    std::vector<int> paidIds;
    for (const SFSObject& reward : claimed) {
        Credit(sender, reward.Get<SFSArray>("rewards"));
        paidIds.push_back(reward.Get<int>("id"));
    }
    // Names just the rewards that were paid, which may be fewer than were asked for, or none.
    sender.Push("claim_reward_result", {{"rewardIds", paidIds}});
    SetWaitingRewards(sender, waiting);
    // Must come after the waiting list is stored: a handler that calls Grant adds to the stored
    // list, and writing the older `waiting` afterwards would wipe out that new reward.
    for (const SFSObject& reward : claimed) onClaimed.Execute(&sender, reward);
}

}  // namespace tessel::devserver
