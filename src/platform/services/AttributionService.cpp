/*
 * Answers attribution calls with fixed organic values. The delayed answer to Start stores the
 * attribution before the listener hears of it, and CurrentAttribution reads that stored copy.
 * Tracking calls only leave a line in the history that LocalService keeps.
 */
#include "platform/services/AttributionService.h"

namespace tessel {

IAttributionService& IAttributionService::LocalProvider() {
    return Local<LocalAttribution>();
}

void LocalAttribution::Start(Configuration configuration) {
    // A failure set for Start ends here: nothing is stored and onAttributionChanged is not called.
    if (!Record("Start").isEmpty()) return;
    AnswerLater([this, onChanged = std::move(configuration.onAttributionChanged)] {
        attribution = Attribution{.trackerName = "Organic", .deviceId = "sandbox-device", .network = "Organic"};
        if (onChanged) onChanged(*attribution);
    });
}

std::optional<IAttributionService::Attribution> LocalAttribution::CurrentAttribution() {
    return Record("CurrentAttribution").isEmpty() ? attribution : std::nullopt;
}

void LocalAttribution::GetGoogleAdId(std::function<void(const QString&)> done) {
    // Success gives an empty id. On a set failure done is not called at all.
    if (Record("GetGoogleAdId").isEmpty()) AnswerLater([done] { done({}); });
}

void LocalAttribution::TrackEvent(const QString& token, const std::optional<Purchase>& purchase) {
    QStringList words{token};
    // With 4.99, USD and t1, token abc is noted as "TrackEvent abc 4.99 USD t1".
    if (purchase) words << QString::number(purchase->revenue) << purchase->currency << purchase->transactionId;
    Record("TrackEvent", words.join(' '));
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& record) {
    const QStringList words{
        record.source, QString::number(record.revenue), record.currency, record.network, record.unit, record.placement};
    Record("TrackAdRevenue", words.join(' '));
}

}  // namespace tessel
