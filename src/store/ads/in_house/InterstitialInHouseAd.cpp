/*
 * Translates the in-house panel's results into interstitial events, adding the network and the
 * overlay choice.
 */
#include "store/ads/in_house/InterstitialInHouseAd.h"

namespace tessel::store {

InterstitialInHouseAd::InterstitialInHouseAd(InHouseAd& panel) : inHouseAd(&panel) {
    panel.OnAdLoadCompleteEvent.AddListener(this, &InterstitialInHouseAd::FireOnLoadComplete);
    panel.OnAdShowCompleteEvent.AddListener(this, [this](const InHouseAdShowCompleteArgs& show) {
        FireOnShowComplete({{show.Place}, show.IsClicked, Network(), UseLoading()});
    });
}

void InterstitialInHouseAd::Show(const QString&) {
    inHouseAd->Show();
    // The panel refuses to show without a load, so the display is reported only once it is up.
    if (IsOnScreen()) FireOnDisplay();
}

}  // namespace tessel::store
