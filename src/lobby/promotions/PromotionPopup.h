#pragma once

#include "app/timers/Timer.h"
#include "app/vocabulary/Products.h"
#include "platform/scene/widgets/Label.h"
#include "ui/features/DelayedButton.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel {
class ProductViewModel;
namespace store {
class StoreCountableItem;
}
}  // namespace tessel

namespace tessel::lobby {

/// A time-limited offer with its countdown: over the lobby, or as an exclusive offer inside the store.
class PromotionPopup : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("store/cards/StoreCountableItem.h")
    SCENE_REF(tessel::store::StoreCountableItem, storeItem);
    /// Its parent shows only for an offer that ends.
    SCENE_REF(Label, timerText);
    SCENE_REF(QQuickItem, closeBtn);
    SCENE_REF(QQuickItem, blackFilter);
    SCENE_REF(DelayedButton, delayedObjects);

public:
    PromotionPopup();

    /// An exclusive offer has no close button, backdrop, sound or delay.
    void SetArgs(std::shared_ptr<ProductViewModel> offered, bool asExclusive);
    using BaseOfPopover::Show;
    /// A purchase that follows is credited to `path`.
    void Show(std::optional<STORE_PATHS> path, Callback onTimeOver, bool delayButton);
    bool IsShowBefore() const { return isShowBefore; }

protected:
    void OnShow() override;
    void OnDeactivated() override;

private:
    Timer timer;
    std::shared_ptr<ProductViewModel> product;
    bool isShowBefore = false;
    bool isExclusive = false;
    bool isButtonDelayed = false;
};

}  // namespace tessel::lobby
