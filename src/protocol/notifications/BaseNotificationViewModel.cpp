/*
 * Reads the fields that notification entries share, and the two more that an info entry adds after
 * calling the base Parse.
 */
#include "protocol/notifications/BaseNotificationViewModel.h"

#include "app/localization/Localization.h"
#include "net/SFSUtils.h"

namespace tessel {

QString BaseNotificationViewModel::MessageLanguage() const {
    return Localization::GetText(message);
}

void BaseNotificationViewModel::Parse(const SFSObject& data) {
    message = ReadOr(data, "message", "");
    // Defaults to 1 and not 0, so an entry without a date counts as seen.
    seenDate = ReadOr<qint64>(data, "seenDate", 1);
    id = data.Get<int>("id");
    type = NOTIFICATION_TYPES(ReadOr(data, "type", int(NOTIFICATION_TYPES::FRIEND_REQUEST)));
}

void InfoNotificationViewModel::Parse(const SFSObject& data) {
    BaseNotificationViewModel::Parse(data);
    sentDate = data.Get<qint64>("sentDate");
    userDbId = data.Get<int>("userDbId");
}

}  // namespace tessel
