#include "protocol/lucky_chest/LuckyChestMessages.h"

#include "net/CommandRegistry.h"

namespace tessel {
namespace {

const CommandFamily luckyChest([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::CLAIM_LUCKY_CHEST, hub.OnClaimLuckyChest);
});

}  // namespace

void LuckyChestResponse::Parse(const SFSObject& data) {
    remainingTimeForNext = CountdownTimer(data.Get<qint64>("t"));
    rewards = ProductItem::ToList(data.Get<SFSArray>("r"));
}

}  // namespace tessel
