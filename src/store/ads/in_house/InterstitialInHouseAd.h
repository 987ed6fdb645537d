/*
 * Wraps an in-house panel in the interstitial interface. Questions about its state go to the
 * panel, and the base's own flags are not consulted.
 */
#pragma once

#include <QPointer>

#include "store/ads/in_house/InHouseAd.h"
#include "store/ads/objects/BaseOfAd.h"

namespace tessel::store {

/// Lets the ad layer drive the in-house panel like any other interstitial.
class InterstitialInHouseAd : public BaseOfInterstitial {
public:
    explicit InterstitialInHouseAd(InHouseAd& panel);

    AD_NETWORKS Network() const override { return AD_NETWORKS::IN_HOUSE; }
    bool IsInitialized() const override { return inHouseAd; }
    bool IsLoaded() const override { return inHouseAd && inHouseAd->IsAdLoaded(); }
    bool IsOnScreen() const override { return inHouseAd && inHouseAd->IsAdOnScreen(); }
    bool IsLoadInProgress() const override { return inHouseAd && inHouseAd->IsAdLoadInProgress(); }
    bool UseLoading() const override { return false; }
    void Dispose() override { Scene::Destroy(inHouseAd); }

private:
    void Load(const QString& place) override { inHouseAd->Load(place); }
    void Show(const QString& place) override;

    // Becomes null when the panel is destroyed. The state methods then answer false, so _Load and
    // _Show stop at the initialization check and never reach the unchecked calls above.
    QPointer<InHouseAd> inHouseAd;
};

}  // namespace tessel::store
