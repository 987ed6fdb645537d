/*
 * Rewords the row's button by whether the feature is already held, and passes clicks to a handler
 * given with the offer.
 */
#include "social/premium_features/PremiumFeaturesListItem.h"

namespace tessel::social {

void PremiumFeaturesListItem::OnCreated() {
    BaseOfPremiumFeatureItem::OnCreated();
    button->OnClick.AddListener(this, &PremiumFeaturesListItem::OnBtnClicked);
}

void PremiumFeaturesListItem::SetData(const ProductExchangeViewModel& offer, Callback handler) {
    // Handler and offer change together, so a reused row acts for the feature it now shows.
    onClick = std::move(handler);
    BaseOfPremiumFeatureItem::SetData(offer);
}

void PremiumFeaturesListItem::UpdateUI() {
    BaseOfPremiumFeatureItem::UpdateUI();
    btnText->SetProperties(State() == HAVE ? "MINI_PROFILE.FEATURES.EXTEND" : "MINI_PROFILE.FEATURES.BUY");
}

void PremiumFeaturesListItem::OnBtnClicked() {
    if (onClick) onClick();
}

}  // namespace tessel::social
