#include "ui/visibility/ConditionalObjects.h"

#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "app/utils/EngineUtils.h"
#include "net/RoomParser.h"

namespace tessel {
namespace {

bool NamesThisPlatform(const QStringList& platforms) {
    return platforms.contains(EngineUtils::ActivePlatform(), Qt::CaseInsensitive);
}

}  // namespace

void DeactivateByPlatform::OnCreated() {
    for (QQuickItem* object : gos) Scene::SetActive(object, !NamesThisPlatform(deactivatePlatforms));
}

void SetActiveByPlatform::OnCreated() {
    for (const ItemByPlatform* item : items)
        Scene::SetActive(item->go, NamesThisPlatform(item->platforms) == item->state);
}

bool ItemByGameStatus::ConditionsHold() const {
    if (!statuses.isEmpty() && !statuses.contains(EnumName(GameManager::GameStatus()))) return false;
    if (!activeApps.isEmpty() && !activeApps.contains(EnumName(GameConfigs::Instance().TesselApp()))) return false;
    return activeGames.isEmpty() || activeGames.contains(EnumName(RoomParser::MyCurrentRoomParser().GameType()));
}

void SetActiveByGameStatus::UpdateStatus() {
    for (const ItemByGameStatus* item : items) Scene::SetActive(item->go, item->ConditionsHold() == item->state);
}

}  // namespace tessel
