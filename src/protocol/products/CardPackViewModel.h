#pragma once

#include "app/vocabulary/Games.h"
#include "protocol/products/ProductExchange.h"

namespace tessel {

NAMED_ENUM(PACK_TYPE, CARD = 0, TILE = 1);

inline PACK_TYPE GetPackTypeByGame(MAIN_GAME_TYPES family) {
    return family == MAIN_GAME_TYPES::OKEY ? PACK_TYPE::TILE : PACK_TYPE::CARD;
}

/// A design of cards or of tiles.
class CardPackViewModel : public ServerResponse {
public:
    CardPackViewModel() = default;
    explicit CardPackViewModel(int id) : dbId(id) {}
    /// The design that comes with the app.
    static std::shared_ptr<CardPackViewModel> GetLocalCardPack(PACK_TYPE type);

    /// 0 for a built-in pack.
    int DbId() const { return dbId; }
    const QString& AssetBundleName() const { return assetBundleName; }
    /// The preview picture.
    const QString& HighLightUrl() const { return highLightUrl; }
    bool IsLocalPack() const { return isLocalPack; }
    PACK_TYPE PackType() const { return packType; }
    const std::vector<ExchangeDuration>& Durations() const { return durations; }

    /// Whether a pack from the server can be loaded. Logs why not.
    bool IsValid() const;
    bool IsFree() const { return durations.empty(); }
    bool UserMustPurchase() const;

private:
    void Parse(const SFSObject& data) override;

    int dbId = 0;
    QString assetBundleName;
    QString highLightUrl;
    bool isLocalPack = false;
    PACK_TYPE packType{};
    std::vector<ExchangeDuration> durations;
};

using CardPackPtr = std::shared_ptr<CardPackViewModel>;

}  // namespace tessel
