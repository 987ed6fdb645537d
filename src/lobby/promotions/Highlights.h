#pragma once

#include "app/timers/Timer.h"
#include "app/vocabulary/AppIdentity.h"
#include "lobby/promotions/PromotionPopup.h"
#include "platform/scene/widgets/Button.h"

namespace tessel::lobby {

/// A banner of the lobby's rotating strip. It waits above the strip, and slides down for its turn.
class MainMenuHighlightBase : public Button {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void ShowHighlight() { SlideTo(0); }
    void HideHighlight() { SlideTo(startYPos); }

protected:
    virtual void ExecuteButtonClick() = 0;
    void OnClicked() override { ExecuteButtonClick(); }
    void OnActivated() override;

private:
    static constexpr float startYPos = 200;

    void SlideTo(float height);
};

/// The banner of an offer, counting down to its end.
class PromotionHighlight : public MainMenuHighlightBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, timerText);

public:
    PromotionHighlight();

    void SetArgs(std::shared_ptr<ProductViewModel> offered, PromotionPopup* details, Callback onTimeOver);

protected:
    void ExecuteButtonClick() override;
    void OnActivated() override;
    void OnDeactivated() override { timer.Stop(); }

private:
    void Ready();

    std::shared_ptr<ProductViewModel> product;
    Timer timer;
    QPointer<PromotionPopup> popup;
};

/// The banner of a sibling app.
class DownloadableAppHighlight : public MainMenuHighlightBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(TESSEL_APP, tesselApp, TESSEL_APP::BATAK);

protected:
    void ExecuteButtonClick() override;
};

}  // namespace tessel::lobby
