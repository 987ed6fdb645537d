/*
 * Reads one badge's id and picture addresses, and looks badges up in the current game settings.
 */
#include "protocol/settings/BadgeData.h"

#include "app/GameManager.h"
#include "net/SFSUtils.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel {

BadgeData::BadgeData(const SFSObject& data)
    : id(ReadOr(data, "i", -1)),
      profileBadgeUrl(ReadOr(data, "u", "")),
      myChatBadgeUrl(ReadOr(data, "m", "")),
      otherChatBadgeUrl(ReadOr(data, "o", "")) {}

BadgeData BadgeData::Find(int badgeId) {
    const auto settings = GameManager::OnlineGameSettings();
    return settings ? settings->GetBadgeInfo(badgeId) : BadgeData();
}

}  // namespace tessel
