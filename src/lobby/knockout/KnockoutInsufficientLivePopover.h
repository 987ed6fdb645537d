#pragma once

#include "app/timers/Timer.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel {
class ProductExchangeResponse;
namespace store {
class TesselExchangeButton;
}
}  // namespace tessel

namespace tessel::lobby {

/// Offers one more life for tessel money while one can still be bought, or a fresh start.
class KnockoutInsufficientLivePopover : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("store/exchange/TesselExchangeButton.h")
    SCENE_REF(Label, timerText);
    SCENE_REF(tessel::store::TesselExchangeButton, button);
    SCENE_REF(Button, startOverBtn);
    /// Locked while a fresh start waits for the server.
    SCENE_REF(SceneNode, buttonsCanvasGroup);

public:
    KnockoutInsufficientLivePopover();

    void OnStartOverBtnClicked();

protected:
    bool AutoHide() const override { return true; }
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnProductExchange(const ProductExchangeResponse&) { Hide(); }

    Timer closeTimer;
    Subscriptions listening;
};

}  // namespace tessel::lobby
