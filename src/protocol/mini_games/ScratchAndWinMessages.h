#pragma once

#include <map>

#include "protocol/mini_games/MiniGameBases.h"
#include "protocol/products/ProductItem.h"

namespace tessel {

NAMED_ENUM(SCRATCH_CARD_TYPE, BLUE_SCRATCHER = 1, GOLD_SCRATCHER = 2);

/// Asks for the cards on sale.
class ScratchAndWinConfigRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::GET_SCRATCH_N_WIN_CONFIG; }
};

/// The cards on sale.
class ScratchAndWinConfigViewModel : public BaseOfMiniGameConfigViewModel {
public:
    /// One prize that a card may hide.
    struct Item {
        static Item From(const SFSObject& data);

        std::vector<ProductItem> productItems;
        int itemProbability = 0;
    };

    struct ScratchCard {
        static ScratchCard From(const SFSObject& data);

        /// Sent back when the card is played.
        int index = -1;
        SCRATCH_CARD_TYPE type{};
        int numberOfPins = 0;
        int numberOfRewardWinningPins = 0;
        /// The price in chips.
        qint64 betReward = 0;
        std::vector<Item> items;
    };

    /// Each kind's cards, cheapest first.
    std::map<SCRATCH_CARD_TYPE, std::vector<ScratchCard>> scratchCardsDict;
    float betPercentage = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// Buys and plays one card.
class ScratchAndWinPlayRequest : public BaseOfMiniGamePlayRequest {
public:
    ScratchAndWinPlayRequest(int configIndex, int cardIndex)
        : BaseOfMiniGamePlayRequest(configIndex), cardIndex(cardIndex) {}
    QString CMD() const override { return ServerZoneCmds::RUN_SCRATCH_N_WIN; }
    SFSObject Params() const override { return BaseOfMiniGamePlayRequest::Params().Put("i", cardIndex); }

    int cardIndex;
};

/// What lies under the spots of the played card, as indexes into its items.
class ScratchAndWinResponseViewModel : public BaseOfMiniGameResponseViewModel {
public:
    /// Shuffled here, so that the winning spots differ from play to play.
    std::vector<int> itemIndexes;
    /// Negative when nothing was won.
    int rewardIndex = 0;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
