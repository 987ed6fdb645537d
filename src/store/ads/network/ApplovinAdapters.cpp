/*
 * Holds what differs between the two formats: how a show starts, which callbacks belong to the ad
 * and how its end is reported.
 */
#include "store/ads/network/ApplovinAdapters.h"

namespace tessel::store {

using Format = IAdNetworkService::Format;

void InterstitialApplovin::Show(const QString& placement) {
    IAdNetworkService::Instance().Show(Format::Interstitial, adUnitId, placement);
}

void InterstitialApplovin::OnHidden() {
    FireOnShowComplete({{place}, false, Network(), UseLoading()});
}

RewardedVideoApplovin::RewardedVideoApplovin(const QString& adUnitId, const QString& place)
    : ApplovinAd(adUnitId, place) {
    Hear(IAdNetworkService::Instance().CallbacksOf(Format::Rewarded).OnReceivedReward,
         [this] { lastRewardedVideoSuccess = true; });
}

void RewardedVideoApplovin::Show(const QString&) {
    lastRewardedVideoSuccess = lastShowCompleted = false;
    IAdNetworkService::Instance().Show(Format::Rewarded, adUnitId, place);
}

bool RewardedVideoApplovin::IsMine(const QString& id, const QString& placement) const {
    const auto agrees = [](const QString& told, const QString& own) {
        // An empty value on either side counts as a match. A failed load is checked with an empty
        // placement, so there the unit id decides.
        return told == own || told.isEmpty() || own.isEmpty();
    };
    return agrees(id, adUnitId) && agrees(placement, place);
}

void RewardedVideoApplovin::CompleteLastOperation() {
    // Only the first hidden callback after a show is reported; the next Show resets the flag.
    if (!std::exchange(lastShowCompleted, true)) FireOnShowComplete({lastRewardedVideoSuccess, place, Network(), true});
}

}  // namespace tessel::store
