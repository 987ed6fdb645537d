/*
 * Slides the lobby's banners in and out, and runs the countdown of an offer's banner. SetArgs and
 * activation both go through Ready, so the countdown starts whichever comes first. Each activation
 * also puts the banner back at its waiting height.
 */
#include "lobby/promotions/Highlights.h"

#include "net/actions/SFSActions.h"
#include "platform/scene/animation/Tween.h"
#include "protocol/products/MarketSettingsViewModel.h"

namespace tessel::lobby {

void MainMenuHighlightBase::OnActivated() {
    Tweens::KillAll(this);
    SetPosition({0, startYPos});
}

void MainMenuHighlightBase::SlideTo(float height) {
    constexpr float slideSeconds = 0.5f;
    // Ends a slide still under way, so that two tweens do not pull at the same height.
    Tweens::KillAll(this);
    Tweens::MoveY(this, height, slideSeconds);
}

PromotionHighlight::PromotionHighlight() : timer([this](Timer& left) { timerText->SetText(left.ToStringHHDDMM()); }) {}

void PromotionHighlight::SetArgs(std::shared_ptr<ProductViewModel> offered, PromotionPopup* details,
                                 Callback onTimeOver) {
    product = std::move(offered);
    popup = details;
    timer.SetOnTimeOver([onTimeOver = std::move(onTimeOver)](Timer&) { onTimeOver(); });
    Ready();
}

void PromotionHighlight::OnActivated() {
    Ready();
    MainMenuHighlightBase::OnActivated();
}

// Restarts from the offer's present remaining time; without a product the timer just stays
// stopped.
void PromotionHighlight::Ready() {
    timer.Stop();
    if (product) timer.Start(double(product->Time().RemainingTime()));
}

void PromotionHighlight::ExecuteButtonClick() {
    if (popup) popup->Show(STORE_PATHS::MAIN_MENU_PROMOTION, {}, false);
}

void DownloadableAppHighlight::ExecuteButtonClick() {
    SFSActions::RedirectApp(tesselApp);
}

}  // namespace tessel::lobby
