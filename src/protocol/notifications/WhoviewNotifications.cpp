/*
 * Keeps the count of unseen profile views and the list of viewers current from hub events. Parse
 * seeds the unseen ids, which can be counted at once, while the list stays empty until
 * OnGetProfileViewers brings a page. Pages and live views then meet in AddProfileView, which keeps
 * one entry per viewer. Ids and entries are stored apart, so clearing or marking views has to
 * touch both.
 */
#include "protocol/notifications/WhoviewNotifications.h"

#include "net/SFSObserver.h"
#include "net/SFSUtils.h"
#include "platform/system/Clock.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/common/SignedIn.h"

namespace tessel {
namespace {

/// A viewer keeps one entry: the latest view, unseen if either was, with all views counted.
void MergeInto(ProfileViewedViewModel& view, const ProfileViewedViewModel& earlier) {
    view.viewDate = std::max(view.viewDate, earlier.viewDate);
    // A seen date of 0 means unseen, so the smaller one wins: 0 and 500 give 0.
    view.SetSeenDate(std::min(view.SeenDate(), earlier.SeenDate()));
    view.viewCount += earlier.viewCount;
    // The status on the listed entry, which OnBlockUnblockUser updates, replaces the one
    // AddProfileView has just looked up.
    view.blockStatus = earlier.blockStatus;
}

}  // namespace

WhoviewNotifications::WhoviewNotifications() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnAddProfileView, this, &WhoviewNotifications::OnAddProfileView);
    listening.Add(hub.OnClearProfileView, this, &WhoviewNotifications::OnClearProfileView);
    listening.Add(hub.OnWhoviewSeen, this, &WhoviewNotifications::OnWhoviewSeen);
    listening.Add(hub.OnGetProfileViewers, this, &WhoviewNotifications::OnGetProfileViewers);
    listening.Add(hub.OnBlockUnblockUser, this, &WhoviewNotifications::OnBlockUnblockUser);
}

void WhoviewNotifications::Parse(const SFSObject& data) {
    const auto ids = ReadOr<std::vector<qint64>>(data, "profileViewedDbIds");
    notSeenDbIds = {ids.begin(), ids.end()};
}

int WhoviewNotifications::NotSeenCount() const {
    // Blocked ids stay in the set and are skipped on each call: with 4, 7 and 9 unseen and 7
    // blocked this gives 2.
    return int(std::ranges::count_if(notSeenDbIds, [](qint64 dbId) { return !SignedIn::HasBlocked(int(dbId)); }));
}

std::vector<WhoviewNotifications::Viewer> WhoviewNotifications::Datas() const {
    std::vector<Viewer> shown = datas;
    std::erase_if(shown, [](const Viewer& viewer) { return viewer->IsUserBlocked(); });
    return shown;
}

void WhoviewNotifications::OnGetProfileViewers(const GetProfileViewersViewModel& page) {
    // Has to be set before the loop, as AddProfileView lists nothing while it is false.
    isDataLoaded = true;
    for (const Viewer& view : page.profileViewedList) AddProfileView(view, false);
    nextPageAvaiable = page.nextPageAvaiable;
}

void WhoviewNotifications::OnAddProfileView(const Viewer& view) {
    AddProfileView(view, true);
}

void WhoviewNotifications::AddProfileView(const Viewer& view, bool atFront) {
    if (view->SeenDate() == 0) notSeenDbIds.insert(view->viewerDbId);
    // The first page will bring this view itself; listing it now would count it twice.
    if (!isDataLoaded) return;

    view->blockStatus = SignedIn::BlockStatusOf(view->viewerDbId);
    const auto earlier = std::ranges::find(datas, view->viewerDbId, &ProfileViewedViewModel::viewerDbId);
    if (earlier != datas.end()) {
        MergeInto(*view, **earlier);
        datas.erase(earlier);
    }
    datas.insert(atFront ? datas.begin() : datas.end(), view);
}

void WhoviewNotifications::OnClearProfileView(const ClearProfileViewRequest& request) {
    for (const qint64 dbId : request.dbIds) {
        notSeenDbIds.erase(dbId);
        std::erase_if(datas, [dbId](const Viewer& viewer) { return viewer->viewerDbId == dbId; });
    }
}

void WhoviewNotifications::OnWhoviewSeen() {
    notSeenDbIds.clear();
    // Datas() returns a copy without blocked viewers, but its shared pointers lead to the same
    // entries, so the dates stick.
    for (const Viewer& viewer : Datas()) {
        if (viewer->SeenDate() == 0) viewer->SetSeenDate(Clock::UtcMs());
    }
}

void WhoviewNotifications::OnBlockUnblockUser(const BlockUnblockUserRequest& request) {
    const auto viewer = std::ranges::find(datas, request.dbId, &ProfileViewedViewModel::viewerDbId);
    // The entry is kept and Datas() hides it while blocked, so an unblock brings it back.
    if (viewer != datas.end()) (*viewer)->blockStatus = request.status;
}

}  // namespace tessel
