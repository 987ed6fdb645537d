#pragma once

#include <QDateTime>

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerZoneCmds.h"
#include "protocol/buddies/BlockStatus.h"
#include "protocol/notifications/BaseNotificationViewModel.h"

namespace tessel {

/// Someone looked at the player's profile.
class ProfileViewedViewModel : public BaseNotificationViewModel {
public:
    /// UTC.
    QDateTime ViewDateAsDateTime() const;
    bool IsUserBlocked() const { return BlockStatus::IsBlocked(blockStatus); }

    QString viewerName;
    qint64 viewDate = 0;
    int viewerDbId = 0;
    QString viewerImage;
    int viewCount = 0;
    /// Not on the wire: the store of viewers keeps it current.
    BLOCK_STATUS blockStatus = BLOCK_STATUS::UNBLOCK;
    QString viewerBadge;

private:
    void Parse(const SFSObject& data) override;
};

/// One page of viewers.
class GetProfileViewersViewModel : public ServerResponse {
public:
    std::vector<std::shared_ptr<ProfileViewedViewModel>> profileViewedList;
    bool nextPageAvaiable = false;

private:
    void Parse(const SFSObject& data) override;
};

/// Asks for a page of viewers.
class GetProfileViewersRequest : public AbstractSFSZoneRequest {
public:
    explicit GetProfileViewersRequest(int page) : page(page) {}
    QString CMD() const override { return ServerZoneCmds::GET_USER_PROFILE_VIEWERS; }
    SFSObject Params() const override { return {{"page", page}}; }

    int page;
};

/// Deletes viewers from the list.
class ClearProfileViewRequest : public AbstractSFSZoneRequest {
public:
    explicit ClearProfileViewRequest(std::vector<qint64> dbIds) : dbIds(std::move(dbIds)) {}
    QString CMD() const override { return ServerZoneCmds::CLEAR_WHO_VIEWS; }
    /// Throws for an id that does not fit the wire's 32 bits.
    SFSObject Params() const override;

    std::vector<qint64> dbIds;
};

/// Marks every view as seen.
class WhoViewsSeenRequest : public AbstractSFSZoneRequest {
public:
    QString CMD() const override { return ServerZoneCmds::SEEN_WHO_VIEWS; }
};

}  // namespace tessel
