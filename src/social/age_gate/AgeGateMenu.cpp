/*
 * Reads an age from the text field, hands it to the shared AgeGateData and acts on the outcome.
 * Depending on the arguments, the menu either just collects the number and leaves, or judges it:
 * old enough leaves, locked leaves with a notice, and otherwise the player may try again. The
 * caller's callback runs last and gets the age whatever the verdict.
 */
#include "social/age_gate/AgeGateMenu.h"

#include <QRegularExpression>

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/utils/DateUtils.h"
#include "platform/system/Log.h"
#include "social/age_gate/AgeGateData.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {
namespace {

/// Nothing for a text that is not a number.
std::optional<int> ParseAge(const QString& text) {
    // Allows digits with spaces around them, so " 21 " passes, while an empty text, "-5" and "1.5"
    // do not.
    static const QRegularExpression digits(R"(^\s*[0-9]+\s*$)");
    if (!digits.match(text).hasMatch()) return std::nullopt;
    bool fits = false;
    const int age = text.toInt(&fits);
    if (fits) return age;
    Log::Warning("The age is too large to read");
    // Digits that overflow an int, such as 99999999999, count as exactly the minimum age and not
    // as a missing entry.
    return AgeGateData::MIN_AGE_FOR_PLAY;
}

}  // namespace

void AgeGateMenu::ShowLockedInfo() {
    const QString wait = DateUtils::ToStringHHDDMM(GameManager::AgeGate()->LockRemainingTime());
    MenuManager::ShowInfoBox(
        {Localization::GetText("AGE_GATE.LOCKED_TITLE"), Localization::GetText("AGE_GATE.LOCKED", {wait})});
}

void AgeGateMenu::ShowAgeGateWarning() {
    MenuManager::ShowInfoBox(InfoBoxArgs::FromKeys("AGE_GATE.INFO_WARNING_TITLE", "AGE_GATE.INFO_WARNING"));
}

void AgeGateMenu::OnCreated() {
    continueBtn->OnClick.AddListener(this, &AgeGateMenu::OnContinueBtnClicked);
    ageText->OnSubmit.AddListener(this, &AgeGateMenu::OnContinueBtnClicked);
}

void AgeGateMenu::OnBeforeShow(Answer onComplete, const std::any& param) {
    // Kept because the parameter is gone by the time the player submits.
    args = RequireParam<Args>(param);
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

void AgeGateMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    ageText->SetText({});
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void AgeGateMenu::OnContinueBtnClicked() {
    const std::optional<int> age = ParseAge(ageText->Text());
    if (!age) return fieldRequiredAnimator->SetTrigger("FieldRequired");

    // The flag doubles as isOfflineCheck: a menu that judges the age also has the device count the
    // failure. This must precede ShowVerdict, which reads the updated gate.
    GameManager::AgeGate()->SetAge(*age, args.checkEnoughAge);
    ShowVerdict();
    // Called through a copy, so the function stays alive even if it opens this menu again and args
    // is replaced.
    if (const auto onAgeEntered = args.onAgeEntered) onAgeEntered(*age);
}

void AgeGateMenu::ShowVerdict() {
    const AgeGateData& gate = *GameManager::AgeGate();
    if (!args.checkEnoughAge || gate.IsEnoughAge()) {
        // Without the check even a too young age ends here, since the judgement lies elsewhere.
        ReturnPreviousMenu();
    } else if (gate.IsLocked()) {
        ReturnPreviousMenu();
        ShowLockedInfo();
    } else {
        ageText->SetText({});
        ShowAgeGateWarning();
    }
}

}  // namespace tessel::social
