/*
 * Shows the configured languages in the rows there are: spare rows are hidden, and languages
 * beyond the last row are not shown.
 */
#include "ui/language/LanguageComponent.h"

#include "app/localization/Localization.h"
#include "app/utils/StringUtils.h"

namespace tessel {

void LanguageItem::SetLanguage(const LocalizationConfigs::Language& value) {
    language = value;
    languageName->SetText(StringUtils::UppercaseFirst(language.name));
    // Set without notifying, so that marking the current language does not choose it again.
    toggle->SetIsOnWithoutNotify(Localization::IsSameLanguage(language.code));
    toggle->OnValueChanged.AddListener(this, &LanguageItem::OnToggled);
}

void LanguageItem::OnToggled(bool isOn) {
    // Turning a toggle off leaves the language as it is.
    if (isOn) Localization::SetLanguageCode(language.code);
}

void LanguageComponent::OnActivated() {
    const auto languages = Localization::Languages();
    for (int row = 0; row < languageItems.size(); ++row) {
        const bool isUsed = row < std::ssize(languages);
        languageItems[row]->SetActive(isUsed);
        if (isUsed) languageItems[row]->SetLanguage(languages[row]);
    }
}

}  // namespace tessel
