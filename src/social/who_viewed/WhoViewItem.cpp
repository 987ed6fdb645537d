/*
 * Fills one row of the viewers' list and keeps its buddy state current. SetProfileView takes the
 * visit's data and then splits: a viewer who is a buddy is shown through SetTesselBuddyArg, anyone
 * else from the view itself. While the row is active, buddy events switch it between these two
 * looks.
 */
#include "social/who_viewed/WhoViewItem.h"

#include "app/GameManager.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "social/mini_profile/MiniProfile.h"

namespace tessel::social {

void WhoViewItem::OnCreated() {
    BaseOfSocializingItem::OnCreated();
    goProfileBtn->OnClick.AddListener(this, &WhoViewItem::OnGoProfileBtnClicked);
}

void WhoViewItem::OnActivated() {
    BaseOfSocializingItem::OnActivated();
    SFSObserver& hub = SFSObserver::Instance();
    rowListening.Add(hub.OnBuddyAdd, this, &WhoViewItem::OnBuddyAdd);
    rowListening.Add(hub.OnBuddyRemove, this, &WhoViewItem::OnBuddyRemove);
}

// Needs a non-null view and a signed-in account, as both are dereferenced.
void WhoViewItem::SetProfileView(const std::shared_ptr<ProfileViewedViewModel>& view) {
    profileView = view;
    SetCount(view->viewCount);
    SetLastSeen(view->ViewDateAsDateTime());
    nameText->SetText(view->viewerName);
    SetDbId(view->viewerDbId);
    // A seen date of 0 means that the view has not been seen yet.
    SetIsNew(view->SeenDate() == 0);
    if (const auto buddy = GameManager::Account()->GetBuddy(view->viewerDbId)) {
        SetTesselBuddyArg(buddy);
        return;
    }
    // Clears what an earlier view of a buddy may have left. Whether a stranger is online is not
    // known, hence no value instead of false.
    tesselBuddy.reset();
    SetIsOnline(std::nullopt);
    photo->SetArgs(view->viewerImage, view->viewerDbId, view->viewerBadge, "Badge");
    actionStates->SetState(1);
}

void WhoViewItem::SetCount(int value) {
    count = value;
    countText->SetText(QString::number(count));
}

void WhoViewItem::SetIsNew(bool isNew) {
    if (isNew) SetBadgeText("NEW");
    SetBadgeCount(isNew ? 1 : 0);
}

void WhoViewItem::OnGoProfileBtnClicked() {
    MiniProfile::Open(DbId(), MiniProfile::TABS::INFO);
}

void WhoViewItem::OnBuddyAdd(const BuddyAddRemoveViewModel& change) {
    // Each row hears of every buddy change, so it has to pick out its own by id.
    if (change.TesselBuddy() && change.TesselBuddy()->DbId() == DbId()) SetTesselBuddyArg(change.TesselBuddy());
}

void WhoViewItem::OnBuddyRemove(const BuddyAddRemoveViewModel& change) {
    if (change.TesselBuddy() && change.TesselBuddy()->DbId() == DbId()) actionStates->SetState(1);
}

}  // namespace tessel::social
