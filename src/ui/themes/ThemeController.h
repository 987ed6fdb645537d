#pragma once

#include <QVariantHash>

#include "app/channels/CmdAttribute.h"
#include "platform/scene/SceneNode.h"
#include "platform/system/AudioSource.h"

namespace tessel {

class ClientThemeViewModel;

/// Loads the seasonal theme that the server names, and remembers it so that it shows from the next start on.
/// Reached as `GameManager::ThemeController()`.
class ThemeController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    using Theme = std::shared_ptr<ClientThemeViewModel>;

    static constexpr char THEME_KEY[] = "theme";

    ThemeController();

    const Theme& CurrentTheme() const { return currentTheme; }
    void ApplyTheme(const Theme& newTheme);
    /// What the theme in force plays at this time of day; no clip for the app's own music.
    AudioClip CurrentMusic() const;

    /// Raised once a theme is ready to be shown.
    CmdAttribute<ClientThemeViewModel> onThemeChange;

protected:
    void OnStarted() override;

private:
    static Theme ServerTheme();
    void OnSetGameSettings() { ApplyTheme(ServerTheme()); }
    void OnBundleRead(const Theme& theme, const std::optional<QVariantHash>& assets);

    Theme currentTheme;
};

}  // namespace tessel
