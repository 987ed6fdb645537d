#pragma once

#include <algorithm>

#include "platform/scene/animation/Tween.h"
#include "support/Driver.h"
#include "table/cards/CardActor.h"
#include "ui/header/IAPBtnFeature.h"
#include "ui/pictures/GifImage.h"
#include "ui/rotator/InfoRotator.h"
#include "ui/tooltip/UITooltip.h"

namespace tessel {

/// Whether every card on the screen lies where it goes.
inline bool CardsAtRest(const Driver& driver) {
    return std::ranges::none_of(driver.All<CardActor>(),
                                [](const CardActor* card) { return card->IsMoving() || Tweens::IsTweening(card); });
}

/// Whether no ticker line is halfway into view.
inline bool LinesAtRest(const Driver& driver) {
    return std::ranges::none_of(driver.All<InfoRotator>(), [](const InfoRotator* lines) {
        const auto* animator = qvariant_cast<ClipAnimator*>(lines->property("animator"));
        // The clip stays the current one after its end, where the line has come to rest.
        return animator && animator->IsInState("change") && animator->NormalizedTime() < 1;
    });
}

/// Whether no tip is fading in or out.
inline bool TipsAtRest(const Driver& driver) {
    return std::ranges::none_of(driver.All<UITooltip>(), [](const UITooltip* tip) {
        const auto* animator = qvariant_cast<ClipAnimator*>(tip->property("animator"));
        return animator && !animator->CurrentState().isEmpty() && animator->NormalizedTime() < 1;
    });
}

/// Whether every balance shows its amount, rather than one on its way there.
inline bool BalancesAtRest(const Driver& driver) {
    return std::ranges::none_of(driver.All<IAPBtnFeature>(), &IAPBtnFeature::IsCounting);
}

/// Whether no picture that has arrived is still fading in.
inline bool PicturesAtRest(const Driver& driver) {
    return std::ranges::none_of(driver.All<GifImage>(), [](const GifImage* image) {
        return image->PhotoImage() && Tweens::IsTweening(image->PhotoImage());
    });
}

/// Waits until the cards and the ticker lines have been still for a while, which is what a picture of a table should
/// show: not the gap between two cards of a deal, nor between a play and the trick it ends.
inline void WaitForTableAtRest(Driver& driver, double stillSeconds = 0.6) {
    double still = 0;
    driver.WaitFor(
        [&] {
            still = CardsAtRest(driver) && LinesAtRest(driver) ? still + Driver::frameSeconds : 0;
            return still >= stillSeconds;
        },
        "the table to come to rest");
}

}  // namespace tessel
