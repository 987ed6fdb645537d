// Where each kind of mission leads the player.

#include "protocol/missions/MissionKinds.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {

bool BaseMission::IsUserInGameTable() {
    const bool isAtTable = MenuManager::IsMenuShowing(Menus::GameTable);
    if (isAtTable) ShowNotification("MISSION.GAME_TABLE_NOTIFICATION");
    return isAtTable;
}

// TODO(rewards): each of these opens its screen.
void InstallAppMission::GoToMission() const {}
void PlayGameMission::GoToMission() const {}
void PlayHorseRaceMission::GoToMission() const {}
void PlaySlotMission::GoToMission() const {}
void PlayScratchMission::GoToMission() const {}
void SendAidMission::GoToMission() const {}
void SendGiftMission::GoToMission() const {}
void SpinFortuneWheelMission::GoToMission() const {}
void SpinSpecialWheelMission::GoToMission() const {}
void PlayKnockoutMission::GoToMission() const {}
void PurchaseMission::GoToMission() const {}

}  // namespace tessel
