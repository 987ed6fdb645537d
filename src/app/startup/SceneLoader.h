#pragma once

#include "app/localization/LocalizationText.h"
#include "platform/scene/widgets/Slider.h"

namespace tessel {

/// The loading scene: starts the app-wide services, loads the game scene behind a progress bar and gives way to it.
class SceneLoader : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Slider, loadingSlider);
    SCENE_REF(LocalizationText, loadingLocTxt);

public:
    /// The templates of the app's two scenes.
    struct Scenes {
        static constexpr char LOADING[] = "Scenes/Loading";
        static constexpr char GAME[] = "Scenes/Game";
    };

protected:
    void OnStarted() override;

private:
    Routine Load();
    void ShowProgress(float progress);
};

}  // namespace tessel
