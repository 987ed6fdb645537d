/*
 * Loops over a wait, a random pick and a trigger, rebuilding the candidates each time.
 */
#include "ui/effects/ShineLights.h"

#include "app/utils/EnumerableUtils.h"

namespace tessel {

Routine ShineLights::Shine() {
    QList<QQuickItem*> candidates = stars;
    while (!candidates.isEmpty()) {
        co_await WaitSeconds(Random::Shared().Int(starShowInterval.value(0), starShowInterval.value(1)));
        QQuickItem* star = EnumerableUtils::PickRandom(candidates);
        Require(star->findChild<ClipAnimator*>(), "The star's animator")->SetTrigger("Shine");
        candidates = stars;
        // A single star leaves no candidates, so the loop ends after its first shine.
        candidates.removeOne(star);
    }
}

}  // namespace tessel
