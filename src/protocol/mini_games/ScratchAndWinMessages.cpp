/*
 * Registers the two scratch card commands with the observers that receive their replies, and turns
 * those replies into view models. The configuration is built from the inside out: items within
 * cards, then cards grouped by type. The play reply keeps a shuffled list of item indexes and a
 * separately read reward index.
 */
#include "protocol/mini_games/ScratchAndWinMessages.h"

#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "platform/system/Random.h"

namespace tessel {
namespace {

const CommandFamily scratchAndWin([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::GET_SCRATCH_N_WIN_CONFIG, hub.OnScratchAndWinConfig);
    commands.AddResponse(ServerZoneCmds::RUN_SCRATCH_N_WIN, hub.OnRunScratchAndWin);
});

using Item = ScratchAndWinConfigViewModel::Item;
using ScratchCard = ScratchAndWinConfigViewModel::ScratchCard;

}  // namespace

Item Item::From(const SFSObject& data) {
    const double probability = ReadOr(data, "itemProbability", 0.0);
    // Converting a double outside int's range is undefined, so such a value becomes 0. NaN fails
    // the comparison and ends up there too. A value of 12.9 is cut to 12.
    const bool fitsAnInt = std::abs(probability) <= INT_MAX;
    return {
        .productItems = ProductItem::ToList(data.Require<SFSArray>("productItems")),
        .itemProbability = fitsAnInt ? int(probability) : 0,
    };
}

ScratchCard ScratchCard::From(const SFSObject& data) {
    return {
        .index = ReadOr(data, "i", -1),
        .type = SCRATCH_CARD_TYPE(ReadOr(data, "type", 0)),
        .numberOfPins = ReadOr(data, "numberOfPins", 0),
        .numberOfRewardWinningPins = ReadOr(data, "numberOfRewardWinningPins", 0),
        .betReward = ReadOr<qint64>(data, "betReward"),
        .items = SFSUtils::GetArray(data.Require<SFSArray>("items"), Item::From),
    };
}

void ScratchAndWinConfigViewModel::Parse(const SFSObject& data) {
    BaseOfMiniGameConfigViewModel::Parse(data);
    std::vector<ScratchCard> cards = SFSUtils::GetArray(data.Require<SFSArray>("scratchCards"), ScratchCard::From);
    // Sorting before the split by type leaves each type's list in price order, and the stable sort
    // keeps cards of equal price in the order received.
    std::ranges::stable_sort(cards, {}, &ScratchCard::betReward);
    for (const ScratchCard& card : cards) scratchCardsDict[card.type].push_back(card);
    betPercentage = ReadBetPercentage(data);
}

void ScratchAndWinResponseViewModel::Parse(const SFSObject& data) {
    BaseOfMiniGameResponseViewModel::Parse(data);
    itemIndexes = data.Require<std::vector<int>>("itemIds");
    Random::Shared().Shuffle(itemIndexes);
    rewardIndex = ReadOr(data, "rewardId", 0);
}

}  // namespace tessel
