/*
 * Fills a friend request from its notification, letting the base class read its own part first.
 */
#include "protocol/buddies/BuddyRequestViewModel.h"

#include "app/utils/DateUtils.h"
#include "net/SFSUtils.h"
#include "platform/system/Clock.h"
#include "protocol/common/SignedIn.h"

namespace tessel {

void BuddyRequestViewModel::Parse(const SFSObject& data) {
    BaseNotificationViewModel::Parse(data);
    senderName = ReadOr<QString>(data, "senderName");
    senderDbId = data.Get<int>("senderDbId");
    result = data.Get<int>("result");
    senderImage = ReadOr<QString>(data, "senderImage");
    // A request without a date is taken as sent now.
    sentDate = DateUtils::MillisecondToLocalTime(ReadOr(data, "sentDate", Clock::UtcMs()));
    senderBadge = ReadOr<QString>(data, "senderBadge");
    // The lookup needs `senderDbId`, so it must come after that field is read.
    blockStatus = SignedIn::BlockStatusOf(senderDbId);
}

}  // namespace tessel
