#include "app/localization/LocalizationImage.h"

#include "app/localization/Localization.h"

namespace tessel {

void LocalizationImage::OnActivated() {
    Localization::OnLanguageCodeChangeEvent().AddListener(this, &LocalizationImage::UpdateImage);
    UpdateImage();
}

void LocalizationImage::OnDeactivated() {
    Localization::OnLanguageCodeChangeEvent().RemoveListener(this, &LocalizationImage::UpdateImage);
}

void LocalizationImage::UpdateImage() {
    if (languageArgs.isEmpty()) return;
    const auto spriteOf = [](const QVariant& entry) { return entry.toMap()["sprite"].toString(); };
    const auto match = std::ranges::find_if(languageArgs, [&](const QVariant& entry) {
        return Localization::IsSameLanguage(entry.toMap()["languageCode"].toString()) && !spriteOf(entry).isEmpty();
    });
    SetOverrideSprite(spriteOf(match != languageArgs.end() ? *match : languageArgs.first()));
    if (setNativeSize) SetNativeSize();
}

}  // namespace tessel
