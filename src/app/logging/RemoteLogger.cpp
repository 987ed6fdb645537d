/*
 * Decides whether a diagnostic game line goes on to Logger, under the GAME tag.
 */
#include "app/logging/RemoteLogger.h"

#include "app/GameManager.h"
#include "app/logging/Logger.h"
#include "app/utils/EnumerableUtils.h"
#include "protocol/settings/ClientAppConfigsViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel {

void RemoteLogger::LogGame(const QString& msg, SPECIAL_LOG_NUMBERS logNumbers) {
    const auto settings = GameManager::OnlineGameSettings();
    // Without online settings no group counts as asked for. The list holds the enum's numbers, so
    // 5 in it lets GAME_FLOW lines through.
    const bool isAskedFor = settings && EnumerableUtils::Contains(settings->AppConfigs().LogKeys(), int(logNumbers));
    if (GameManager::IsOffline() || isAskedFor) Logger::LogInfo(msg, LOG_TAGS::GAME);
}

}  // namespace tessel
