#pragma once

#include <set>

#include "protocol/notifications/INotification.h"
#include "protocol/profiles/ProfileViewers.h"

namespace tessel {

class BlockUnblockUserRequest;

/// Who looked at the player's profile: the unseen ids from the start, the entries once a page has been fetched.
class WhoviewNotifications : public INotification {
public:
    using Viewer = std::shared_ptr<ProfileViewedViewModel>;

    WhoviewNotifications();
    void Parse(const SFSObject& data) override;
    void Dispose() override { listening.Clear(); }

    /// Both leave out blocked players.
    int NotSeenCount() const;
    std::vector<Viewer> Datas() const;
    bool IsDataLoaded() const { return isDataLoaded; }
    bool NextPageAvaiable() const { return nextPageAvaiable; }

private:
    void OnGetProfileViewers(const GetProfileViewersViewModel& page);
    void OnAddProfileView(const Viewer& view);
    void OnClearProfileView(const ClearProfileViewRequest& request);
    void OnWhoviewSeen();
    void OnBlockUnblockUser(const BlockUnblockUserRequest& request);
    void AddProfileView(const Viewer& view, bool atFront);

    Subscriptions listening;
    std::vector<Viewer> datas;
    std::set<qint64> notSeenDbIds;
    bool isDataLoaded = false;
    bool nextPageAvaiable = true;
};

}  // namespace tessel
