#pragma once

#include <QDateTime>

#include "protocol/buddies/BlockStatus.h"
#include "protocol/notifications/BaseNotificationViewModel.h"

namespace tessel {

/// A friend request that waits for the player's answer.
class BuddyRequestViewModel : public BaseNotificationViewModel {
public:
    bool IsUserBlocked() const { return BlockStatus::IsBlocked(blockStatus); }

    QString senderName;
    int senderDbId = 0;
    int result = 0;
    QString senderImage;
    /// Local time.
    QDateTime sentDate;
    QString senderBadge;
    /// Not on the wire: taken from the account, then kept current by the store of friend requests.
    BLOCK_STATUS blockStatus = BLOCK_STATUS::UNBLOCK;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
