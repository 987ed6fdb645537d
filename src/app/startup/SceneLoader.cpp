#include "app/startup/SceneLoader.h"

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
    float progress = 0;
    do {
        ShowProgress(progress);
        progress = std::max(progress, float(gameScene->progress()));
        co_await NextFrame();
    } while (gameScene->isLoading());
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
