#include "ui/header/IAPBtnFeature.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/utils/SceneUtils.h"
#include "app/utils/StringUtils.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "protocol/account/AccountViewModel.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel {

void IAPBtnFeature::OnActivated() {
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &IAPBtnFeature::OnUserVariablesUpdate);
    // The header stays on screen under the settings, and each language groups the thousands its own way.
    listening.Add(Localization::OnLanguageCodeChangeEvent(), this, &IAPBtnFeature::ShowCurrentBalance);
    UpdateUserAmount();
}

void IAPBtnFeature::ShowCurrentBalance() {
    UpdateUserAmount(currentBalance, false);
}

qint64 IAPBtnFeature::CurrentAmount() const {
    const auto account = GameManager::Account();
    if (!account) return 0;
    return currentType == TYPE::CHIP ? account->Chip() : account->TesselMoney();
}

QString IAPBtnFeature::CurrentVariableName() const {
    return currentType == TYPE::CHIP ? UserVariableNames::COIN : UserVariableNames::TESSEL_MONEY;
}

void IAPBtnFeature::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (!autoUpdate || !update.IsMine() || !update.changedVars.contains(CurrentVariableName())) return;
    if (CurrentAmount() != currentBalance) UpdateUserAmount(CurrentAmount(), true);
}

void IAPBtnFeature::UpdateUserAmount(qint64 newBalance, bool playAnim) {
    // An earlier count would go on to write its own, older amount.
    counting.Stop();
    const qint64 oldBalance = std::exchange(currentBalance, newBalance);
    if (chipStringFormat == CHIP_STRING_FORMAT::SHORT) {
        chipsText->SetText(ToShortString(newBalance));
    } else if (playAnim && useCounterAnim && IsActiveInScene()) {
        const auto show = [this](qint64 value, qint64) { chipsText->SetText(ToLongString(value)); };
        counting = StartCoroutine(EnumerableUtils::CountTo(oldBalance, newBalance - oldBalance, show));
    } else {
        chipsText->SetText(ToLongString(newBalance));
    }
    if (playAnim && chipUpdateText) AnimateChip(oldBalance, newBalance, chipUpdateText);
}

QString IAPBtnFeature::ToShortString(qint64 value) const {
    return ProductStringUtils::ChipShortToString(value, currentType == TYPE::CHIP);
}

QString IAPBtnFeature::ToLongString(qint64 value) const {
    return currentType == TYPE::CHIP ? ProductStringUtils::ChipToString(value) : StringUtils::ToDotNumber(value);
}

void IAPBtnFeature::AnimateChip(qint64 currentBalance, qint64 newBalance, Label* chipUpdateText) {
    const qint64 change = newBalance - currentBalance;
    if (change == 0) return;
    if (auto* animator = chipUpdateText->findChild<ClipAnimator*>()) animator->SetTrigger("Play");
    chipUpdateText->SetColor(change > 0 ? Qt::green : Qt::red);
    chipUpdateText->SetText((change > 0 ? "+" : "-") + StringUtils::ToDotNumber(std::abs(change)));
}

}  // namespace tessel
