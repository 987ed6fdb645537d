/*
 * Keeps one selected index into a list of bet amounts and shows its amount. Clicks, the maximum
 * choice and a new list all end in ChangeIndex, which clamps the index, updates the text and
 * button looks, and raises OnBetIndexChange last, so listeners see the finished state.
 */
#include "ui/products/BetController.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "protocol/account/AccountViewModel.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel {

namespace {

SOUNDS SoundOfStep(int step) {
    if (step == 0) return SOUNDS::BET_FAIL;
    return step > 0 ? SOUNDS::BET_INCREASE : SOUNDS::BET_DECREASE;
}

}  // namespace

void BetController::OnCreated() {
    increaseBtn->OnClick.AddListener(this, [this] { ClickBet(1); });
    decreaseBtn->OnClick.AddListener(this, [this] { ClickBet(-1); });
}

void BetController::SetBetAmounts(std::vector<qint64> amounts, double nearestReferenceAmount) {
    betAmounts = std::move(amounts);
    ChangeIndex(GetNearestBetIndex(nearestReferenceAmount), false);
}

void BetController::SetButtonsActivate(bool isActive) {
    buttonsActive = isActive;
    UpdateButtons();
}

void BetController::ClickBet(int direction) {
    const int target = currentIndex + direction;
    // A step past either end asks for the current index again, so the difference is 0 and the
    // refusal sounds.
    ChangeIndex(target < 0 || target > LastIndex() ? currentIndex : target, true);
}

void BetController::ChangeIndex(int index, bool playAudio) {
    // With no amounts LastIndex() is -1, which is not a valid upper bound for std::clamp.
    if (betAmounts.empty()) return;
    const int previous = std::exchange(currentIndex, std::clamp(index, 0, LastIndex()));
    const qint64 amount = betAmounts[currentIndex];
    betText->SetText(ProductStringUtils::ChipToString(amount));
    if (playAudio) AudioManager::Play(SoundOfStep(currentIndex - previous));
    UpdateButtons();
    OnBetIndexChange.Execute(currentIndex, amount);
}

void BetController::SetMaxBetValue() {
    const qint64 chips = GameManager::Account()->Chip();
    // Relies on rising amounts. With 100, 500, 1000 and 700 chips, the first too dear is index 2,
    // so index 1 is chosen. If none is too dear, end() leads to the last index; if all are, -1 is
    // raised to 0.
    const auto tooDear = std::ranges::find_if(betAmounts, [chips](qint64 step) { return step > chips; });
    ChangeIndex(std::max(int(tooDear - betAmounts.begin()) - 1, 0), true);
}

int BetController::GetNearestBetIndex(double amount) const {
    // References are shares of the balance taken with a float percentage, which lands a hair under whole amounts.
    constexpr double floatSlack = 1e-3;
    std::optional<int> nearest;
    for (int index = 0; index <= LastIndex(); ++index) {
        // A reference of 499.9996 becomes 500.0006 with the slack and is cut to 500, so the 500
        // step still counts as covered.
        const bool isCovered = double(betAmounts[index]) <= std::trunc(amount + floatSlack);
        if (isCovered && (!nearest || betAmounts[index] > betAmounts[*nearest])) nearest = index;
    }
    return nearest.value_or(0);
}

void BetController::UpdateButtons() {
    SetCanIncrease(buttonsActive && currentIndex < LastIndex());
    SetCanDecrease(buttonsActive && currentIndex > 0);
}

}  // namespace tessel
