/*
 * Passes a key, such as NotifyUnique builds from a result, to the in-game notifications with the
 * notification bar sound.
 */
#include "protocol/teams/TeamActionResultNotifier.h"

#include "app/toasts/InGameNotification.h"

namespace tessel::TeamActionResultNotifier {

void Toast(const QString& key) {
    if (key.isEmpty()) return;
    InGameNotification::AddWithLocalizationUnique(key, SOUNDS::NOTIFICATION_BAR);
}

}  // namespace tessel::TeamActionResultNotifier
