/*
 * Declares the menu for used-up swipes, which gets its person through Args and keeps a timer and
 * its listeners only for the time it is shown.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "app/timers/Timer.h"
#include "protocol/discovery/DiscoveryMessages.h"
#include "store/exchange/TesselExchangeButtonGroup.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/pictures/Photo.h"

namespace tessel {
class ProductExchangeResponse;
}

namespace tessel::social {

/// The free swipes are used up: counts down to their return and offers the unlimited feature.
class DiscoveryOutOfFree : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, timerText);
    SCENE_REF(LocalizationText, dontLose);
    SCENE_REF(Photo, photo);
    SCENE_REF(tessel::store::TesselExchangeButtonGroup, tesselExchangeGroup);

public:
    // Must be passed when navigating here; the name and photo on the screen come from it.
    struct Args {
        SetDiscoverDisplayListViewModel::Person People;
    };

protected:
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    void OnProductExchange();
    void OnTimeOver();

    // Empty until the first show, then replaced at each one.
    std::unique_ptr<Timer> timer;
    Subscriptions listening;
};

}  // namespace tessel::social
