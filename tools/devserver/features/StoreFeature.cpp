/*
 * Sells products for receipts and for tessel money, pays for watched videos, and runs a series of
 * rewards that starts again after each period. A receipt passes from Purchase to Redeem, which
 * checks it against the fixture's market and remembers the transaction and the product.
 * AddGameSettings uses that memory to drop timed offers already bought. An exchange finds its
 * prices through DurationsOf, where other features can hook in by way of offerSources. The
 * progress of the series is read through SeriesOf, which also creates and restarts it.
 */
#include "devserver/features/StoreFeature.h"

#include <QJsonObject>

#include "devserver/DevServer.h"
#include "devserver/features/GoodsFeature.h"
#include "platform/system/Clock.h"
#include "platform/system/Json.h"

namespace tessel::devserver {
namespace {

// These numbers go to the client as "resultCode", so they are part of the protocol.
enum ResultCode { fail = 0, success = 1, duplicate = 2 };
constexpr int cardPack = 7;

/// Empty when no entry has that value.
template <class T>
SFSObject FindBy(const SFSArray& entries, const QString& key, const T& value) {
    for (const sfs::SFSValue& entry : entries) {
        if (entry.As<SFSObject>().Get<T>(key) == value) return entry.As<SFSObject>();
    }
    return {};
}

// Text that does not parse becomes an empty object, so Purchase can go through its nested layers
// without a check at each.
QJsonObject ObjectIn(const QString& json) {
    return Json::TryParseObject(json).value_or(QJsonObject());
}

const RegisterFeature<StoreFeature> registration;

}  // namespace

StoreFeature::StoreFeature(DevServer& server) : Feature(server) {
    server.OnCommand("purchaserequest", this, &StoreFeature::Purchase);
    server.OnCommand("exchange_product", this, &StoreFeature::Exchange);
    server.OnCommand("srvs", this, &StoreFeature::TakeSeriesStep);
    server.OnCommand("rewardforads", [this](Account& sender, const SFSObject&) {
        sender.AddTo("coin", Settings().Get<SFSObject>("adConfigs").Get<int>("rewardWithNoIdfa"));
    });
}

SFSObject StoreFeature::Settings() const {
    return server.fixtures.Get<SFSObject>("settings");
}

void StoreFeature::AddGameSettings(Account& account, SFSObject& settings) {
    // A timed offer is sold once.
    auto market = settings.Get<SFSObject>("market");
    SFSArray onOffer;
    for (const sfs::SFSValue& element : market.Get<SFSArray>("products")) {
        const auto product = element.As<SFSObject>();
        const bool isBought = boughtProducts[account.DbId()].contains(product.Get<QString>("productId"));
        if (!isBought || !product.ContainsKey("remainingTime")) onOffer.Add(product);
    }
    market.Put("products", onOffer);
    settings.Put("market", market);
}

void StoreFeature::Purchase(Account& sender, const SFSObject& params) {
    // The receipt is base64 around JSON. Its "Payload" is a string of JSON, whose "json" is again
    // such a string and holds the product id. A break in any layer leaves the sku empty.
    const QJsonObject receipt = ObjectIn(QByteArray::fromBase64(params.Get<QString>("payment_data").toLatin1()));
    const QJsonObject order = ObjectIn(ObjectIn(receipt["Payload"].toString())["json"].toString());
    const QString sku = order["productId"].toString();
    // A forced code skips Redeem altogether, so the transaction is not remembered and can still be
    // redeemed later.
    const int code = forcedResultCode ? *forcedResultCode : Redeem(sender, receipt["TransactionID"].toString(), sku);
    sender.Push("setpurchaseresult", {{"sku", sku}, {"resultCode", code}, {"isProduction", false}});
}

// Only a receipt that passes both checks is remembered, so a failed one can be sent again.
// Transactions are shared by all accounts: the same id from a second player is a duplicate as
// well. An unknown product fails even under an id already used.
int StoreFeature::Redeem(Account& buyer, const QString& transactionId, const QString& sku) {
    const SFSObject product = FindBy(Settings().Get<SFSObject>("market").Get<SFSArray>("products"), "productId", sku);
    if (transactionId.isEmpty() || !product.ContainsKey("items2")) return fail;
    if (redeemedTransactions.contains(transactionId)) return duplicate;
    redeemedTransactions.insert(transactionId);
    boughtProducts[buyer.DbId()].insert(sku);
    GoodsFeature::Credit(buyer, product.Get<SFSArray>("items2"));
    return success;
}

// A registered source goes before the fixtures. Card packs are told apart by `id`; for the other
// types the product type alone decides and `id` plays no part.
SFSArray StoreFeature::DurationsOf(Account& buyer, int type, int id) const {
    if (offerSources.contains(type)) return offerSources.at(type)(buyer, id);
    const SFSObject offer = type == cardPack
                                ? FindBy(Settings().Get<SFSArray>("packs"), "dbId", id)
                                : FindBy(Settings().Get<SFSArray>("premium_features"), "exchangeProductType", type);
    return offer.Get<SFSArray>("exchangeDurations");
}

void StoreFeature::Exchange(Account& sender, const SFSObject& params) {
    const int type = params.Get<int>("type");
    const int id = params.Get<int>("id");
    const int index = params.Get<int>("index");
    const SFSArray durations = DurationsOf(sender, type, id);
    const bool isOffered = index >= 0 && index < durations.Size();
    const SFSObject duration = isOffered ? durations.Get<SFSObject>(index) : SFSObject();
    // The index comes from the client, so it is checked before the price is read. A balance equal
    // to the price is enough; with 50 against a price of 80 nothing is taken or credited, and the
    // answer says so.
    const bool isSuccess = isOffered && sender.Number("tessel_money") >= duration.Get<qint64>("money");
    if (isSuccess) {
        sender.AddTo("tessel_money", -duration.Get<qint64>("money"));
        GoodsFeature::Credit(sender, type, duration.Get<qint64>("durationMs"), id);
    }
    sender.Push("exchange_product", {{"isSuccess", isSuccess}});
}

void StoreFeature::AddAccountData(Account& account, SFSObject& data) {
    // Until the account takes its first step, the data stays as the fixtures have it.
    if (series.contains(account.DbId())) data.Put("rvs", SeriesOf(account));
}

/// The fixture's series with the account's progress. Its "rt" is the length of a period.
SFSObject StoreFeature::SeriesOf(const Account& account) {
    auto answer = server.fixtures.Get<SFSObject>("account").Get<SFSObject>("rvs");
    const qint64 now = Clock::UtcMs();
    const SeriesProgress seeded{answer.Get<int>("p"), now + answer.Get<qint64>("rt")};
    // The fixture's step and period count only for the first call; later ones find the stored
    // progress.
    SeriesProgress& progress = series.try_emplace(account.DbId(), seeded).first->second;
    // With a period of 1000 first read at 5000 the series ends at 6000. At 5400 the answer says
    // 600 remain; at 6000 it starts again at step 0 and ends at 7000.
    if (progress.endsAtMs <= now) progress = {0, seeded.endsAtMs};
    answer.Put("p", progress.step);
    answer.Put("rt", progress.endsAtMs - now);
    return answer;
}

void StoreFeature::TakeSeriesStep(Account& sender, const SFSObject&) {
    const auto steps = SeriesOf(sender).Get<SFSObject>("s").Get<SFSArray>("r");
    // The call to SeriesOf above has to come first: it creates the entry and restarts a period
    // that is over, so `step` is current here. After the last step nothing is credited, but the
    // answer still goes out.
    int& step = series[sender.DbId()].step;
    if (step < steps.Size()) GoodsFeature::Credit(sender, steps.Get<SFSArray>(step++));
    sender.Push("crvs", SeriesOf(sender));
}

}  // namespace tessel::devserver
