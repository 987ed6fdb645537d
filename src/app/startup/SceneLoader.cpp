#include "app/startup/SceneLoader.h"

#include <algorithm>
#include <cmath>

#include "app/GameManager.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/system/Clock.h"
#include "store/analytics/AnalyticFactory.h"

namespace tessel {

void SceneLoader::OnStarted() {
    StartCoroutine(Load());
}

Routine SceneLoader::Load() {
    co_await NextFrame();
    GameManager::InitManagers();
    ShowProgress(0);
    co_await NextFrame();

    QQmlComponent* gameScene = Require(Templates::FindAsync(Scenes::GAME), "The game scene");
    store::AnalyticFactory::Instance().LoadingScreen(true, 0);
    const qint64 startedAt = Clock::UtcMs();
    // The bar follows the load up to 90 % and then creeps on with the time that passes.
    constexpr float loadedShare = 0.9f;
    float progress = 0;
    while (gameScene->isLoading()) {
        ShowProgress(std::min(progress / loadedShare, 1.0f));
        if (progress >= loadedShare) progress += Clock::DeltaSeconds();
        progress = std::max(progress, float(gameScene->progress()));
        co_await NextFrame();
    }
    // Making the scene holds up a frame, and the full bar is what stays on screen meanwhile.
    ShowProgress(1);
    co_await NextFrame();

    Instantiate(gameScene, Stage::Current().Layer("Default"));
    store::AnalyticFactory::Instance().LoadingScreen(false, Clock::UtcMs() - startedAt);
    Destroy();
}

void SceneLoader::ShowProgress(float progress) {
    loadingSlider->SetValue(progress);
    loadingLocTxt->SetParams({int(std::nearbyint(progress * 100))});
}

}  // namespace tessel
