#pragma once

#include "rewards/fortune_wheel/FortuneWheelArgs.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/tabs/UITabManager.h"

namespace tessel::rewards {

/// The free and the special wheel.
class FortuneWheelMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UITabManager, tabManager);
    SCENE_STATE(bool, showsTabs, SetShowsTabs, false);

public:
    using Args = FortuneWheelArgs;

    /// Where a special spin bought now is credited.
    STORE_PATHS Path() const { return path; }
    /// The tab to open without a wheel named.
    static FORTUNE_WHEEL_TYPE DefaultTab(bool hasFreeSpin, bool hasSpecialSpin, bool specialOnSale);
    void OnCloseBtnClicked() { ReturnPreviousMenu(); }

protected:
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;

private:
    STORE_PATHS path = STORE_PATHS::MAIN_MENU_FORTUNE_WHEEL_BTN;
    /// Whether `path` came from an opening argument, for the back action of a screen opened from here.
    bool hasBeenOpened = false;
};

}  // namespace tessel::rewards
