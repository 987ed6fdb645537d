#include "rewards/fortune_wheel/FortuneWheelMenu.h"

#include "app/GameManager.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel::rewards {

FORTUNE_WHEEL_TYPE FortuneWheelMenu::DefaultTab(bool hasFreeSpin, bool hasSpecialSpin, bool specialOnSale) {
    return !hasFreeSpin && hasSpecialSpin && specialOnSale ? FORTUNE_WHEEL_TYPE::SPECIAL : FORTUNE_WHEEL_TYPE::FREE;
}

void FortuneWheelMenu::OnBeforeShow(Answer onComplete, const std::any& param) {
    // The back action of a screen opened from here brings no argument: the wheel keeps the path it was opened with.
    if (param.has_value() || !hasBeenOpened) path = RequireParam<Args>(param, "param is not Args").Path;
    hasBeenOpened = true;
    SetShowsTabs(GameManager::OnlineGameSettings()->SpecialWheelAvailable());
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

void FortuneWheelMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    // Returned to: the wheel stays on its tab.
    if (!param.has_value()) return BaseOfMenu::OnAfterShow(std::move(onComplete), param);
    const Args& args = RequireParam<Args>(param, "param is not Args");
    const auto account = GameManager::Account();
    const FORTUNE_WHEEL_TYPE tab =
        args.WheelType.value_or(DefaultTab(account->HasFortuneWheel(), account->HasSpecialWheel(),
                                           GameManager::OnlineGameSettings()->SpecialWheelAvailable()));
    tabManager->SetCurrentTabIndex(int(tab));
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

}  // namespace tessel::rewards
