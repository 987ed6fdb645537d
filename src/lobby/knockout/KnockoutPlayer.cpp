#include "lobby/knockout/KnockoutPlayer.h"

#include "app/GameManager.h"
#include "lobby/knockout/KnockoutMapMenu.h"
#include "lobby/knockout/KnockoutPath.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "platform/scene/Scene.h"
#include "platform/scene/animation/Tween.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/account/KnockOutUserVariables.h"

namespace tessel::lobby {

namespace {

constexpr int walkWayPoints = 5;
constexpr int healthPoolSize = 3;
// A heart each for the lives the server names, on a pill above the photo: ten make it about as wide as three photos,
// and each heart is an item of its own, so a count of a million would stop the map.
constexpr int mostShownLives = 10;

}  // namespace

void KnockoutPlayer::OnCreated() {
    healthPool.emplace(healthTemplate, healthParent, healthPoolSize, healthPoolSize, true);
}

void KnockoutPlayer::OnActivated() {
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &KnockoutPlayer::OnUserVariablesUpdate);
    photo->SetMyPhoto();
    UpdateProfile();
}

void KnockoutPlayer::UpdateProfile() {
    const bool isAvailable = KnockoutMapMenu::IsKnockoutAvailable();
    SetActive(isAvailable);
    const auto account = GameManager::Account();
    if (!isAvailable || !account || !account->Knockout()) return;

    const KnockOutUserVariables& entry = *account->Knockout();
    const int lives = std::clamp(entry.MaxHealthCount(), 0, mostShownLives);
    if (healths.size() != lives) {
        for (Picture* icon : healths) icon->SetActive(false);
        healths = healthPool->GetObjects<Picture>(lives);
        healths.removeAll(nullptr);
    }
    for (int index = 0; index < healths.size(); ++index)
        healths[index]->SetSprite(index < entry.HealthCount() ? healthOn : healthOff);
}

void KnockoutPlayer::MoveToPosition(const KnockoutPath& path, float currentPercentage, float targetPercentage,
                                    float animationLength) {
    MoveToPosition(path.PointAt(currentPercentage));
    std::vector<QVector2D> wayPoints{path.PointAt(currentPercentage)};
    for (int step = 1; step <= walkWayPoints; ++step) {
        const float share = float(step) / walkWayPoints;
        wayPoints.push_back(path.PointAt(currentPercentage + (targetPercentage - currentPercentage) * share));
    }
    auto walk = std::make_shared<KnockoutPath>(wayPoints);
    // The tween dies with the marker.
    Tweens::Value(this, 0, 1, animationLength,
                  [this, walk](float share) { Scene::SetWorldPosition(this, walk->PointAt(share)); });
}

void KnockoutPlayer::MoveToPosition(QVector2D position) {
    Tweens::KillAll(this);
    Scene::SetWorldPosition(this, position);
}

}  // namespace tessel::lobby
