/*
 * Applies a theme from the stored copy at start and from the server whenever the game settings
 * arrive. A default theme is announced at once; any other is first loaded through ThemeBundle,
 * then stored and announced.
 */
#include "ui/themes/ThemeController.h"

#include "app/GameManager.h"
#include "net/SFSObserver.h"
#include "platform/system/Json.h"
#include "platform/system/Preferences.h"
#include "protocol/settings/ClientThemeViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "ui/themes/ElementsByTime.h"
#include "ui/themes/ThemeBundle.h"

namespace tessel {

ThemeController::ThemeController() : currentTheme(ClientThemeViewModel::Default()) {}

void ThemeController::OnStarted() {
    SFSObserver::Instance().OnSetGameSettings.AddListener(this, &ThemeController::OnSetGameSettings);
    if (const auto stored = Json::TryParseObject(Preferences::GetString(THEME_KEY))) {
        ApplyTheme(std::make_shared<ClientThemeViewModel>((*stored)["bundleName"].toString(),
                                                          (*stored)["endDateMs"].toInteger()));
    }
}

ThemeController::Theme ThemeController::ServerTheme() {
    const auto settings = GameManager::OnlineGameSettings();
    return settings ? settings->ClientTheme() : ClientThemeViewModel::Default();
}

void ThemeController::ApplyTheme(const Theme& newTheme) {
    // The same bundle is news when its season has ended, or has been prolonged, since it was applied.
    const bool isShown = currentTheme->IsLoaded();
    // A repeat is skipped if it is loaded and not default, or default and not loaded. A loaded
    // theme that has become default goes on, and so does an unloaded one that is no longer
    // default.
    if (*currentTheme == *newTheme && currentTheme->IsReady() && isShown != newTheme->IsDefault()) return;

    // Set before loading, since OnBundleRead compares its theme with this one.
    currentTheme = newTheme;
    if (newTheme->IsDefault()) {
        Preferences::DeleteKey(THEME_KEY);
        return onThemeChange.Execute(currentTheme);
    }
    ThemeBundle::Load(newTheme->AppBundle(), this,
                      [this, newTheme](const std::optional<QVariantHash>& assets) { OnBundleRead(newTheme, assets); });
}

void ThemeController::OnBundleRead(const Theme& theme, const std::optional<QVariantHash>& assets) {
    // Drops a failed read, and one that finishes after a different theme was applied.
    if (!assets || *currentTheme != *theme) return;
    currentTheme->SetBundle(*assets);
    const OrderedJson stored{{"bundleName", theme->AppBundle()}, {"endDateMs", theme->EndDateMs()}};
    // Stored only after a successful read, so a bundle that failed to load does not replace the
    // remembered one.
    Preferences::SetString(THEME_KEY, stored.ToText());
    onThemeChange.Execute(currentTheme);
}

AudioClip ThemeController::CurrentMusic() const {
    if (currentTheme->IsDefault()) return {};
    // A selector takes precedence over the single "Music" clip.
    if (const auto selector = currentTheme->GetAssetFromBundle<MusicByTime>("MusicSelector"))
        return selector->CurrentMusic();
    return currentTheme->GetAssetFromBundle<AudioClip>("Music").value_or(AudioClip());
}

}  // namespace tessel
