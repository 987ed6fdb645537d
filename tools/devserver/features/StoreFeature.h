#pragma once

#include "devserver/Feature.h"

namespace tessel::devserver {

/// Purchases, exchanges of tessel money, and the rewards for videos.
class StoreFeature : public Feature {
public:
    /// Answers an item's "exchangeDurations"; none refuses the exchange.
    using OfferSource = std::function<SFSArray(Account& buyer, int id)>;

    explicit StoreFeature(DevServer& server);

    void AddGameSettings(Account& account, SFSObject& settings) override;
    void AddAccountData(Account& account, SFSObject& data) override;

    /// For product types that are sold outside "premium_features" and "packs", such as avatars.
    std::map<int, OfferSource> offerSources;
    /// While set, every receipt gets this code and nothing is credited.
    std::optional<int> forcedResultCode;

private:
    struct SeriesProgress {
        int step = 0;
        qint64 endsAtMs = 0;
    };

    SFSObject Settings() const;
    void Purchase(Account& sender, const SFSObject& params);
    int Redeem(Account& buyer, const QString& transactionId, const QString& sku);
    void Exchange(Account& sender, const SFSObject& params);
    SFSArray DurationsOf(Account& buyer, int type, int id) const;
    void TakeSeriesStep(Account& sender, const SFSObject& params);
    SFSObject SeriesOf(const Account& account);

    QSet<QString> redeemedTransactions;
    std::map<int, QSet<QString>> boughtProducts;
    std::map<int, SeriesProgress> series;
};

}  // namespace tessel::devserver
