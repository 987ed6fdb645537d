#include "social/news/NewsFeedController.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "net/actions/SFSActions.h"
#include "protocol/news/NewsFeedRequests.h"
#include "protocol/news/NewsfeedNotifications.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {
namespace {

using NewsFeed::PLACE;

NewsEntry FirstUrgentEntry() {
    const auto notifications = GameManager::Notifications();
    if (!notifications) return nullptr;
    for (const NewsEntry& entry : notifications->NewsFeeds().Data()) {
        const bool isUrgent = entry->Place() == PLACE::NOTIFICATION_BAR || entry->Place() == PLACE::POPUP_NOTIFICATION;
        if (isUrgent && !entry->DidRead()) return entry;
    }
    return nullptr;
}

}  // namespace

void NewsFeedController::OnStarted() {
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnAddNewsFeed.AddListener(this, &NewsFeedController::TryToShowNewsfeed);
    hub.OnSetNotifications.AddListener(this, &NewsFeedController::TryToShowNewsfeed);
    hub.OnAdminMessage.AddListener(this, &NewsFeedController::OnAdminMessage);
    hub.OnModaratorMessage.AddListener(this, &NewsFeedController::OnModeratorMessage);
}

void NewsFeedController::TryToShowNewsfeed() {
    const NewsEntry entry = FirstUrgentEntry();
    if (!entry) return;
    const bool needsBox = entry->Place() == PLACE::POPUP_NOTIFICATION;
    // An open box ignores another, and the entry would be marked read unseen.
    if (needsBox && MenuManager::IsMenuShowing(Menus::InfoBox)) return TryAgainWhenTheBoxCloses();
    needsBox ? ShowDialog(entry) : ShowToast(entry);
    NewsFeeds::MarkRead(entry);
}

void NewsFeedController::ShowDialog(const NewsEntry& entry) {
    const Callback onOk = Guarded(this, [this, entry] {
        if (entry->HasAction()) {
            SFSActions::Execute(*entry->Action());
            NewsFeedClickedRequest(entry).Send();
        }
        TryToShowNewsfeed();
    });
    MenuManager::ShowInfoBox(
        {Markup::Escape(entry->Subject()), Markup::Escape(entry->Message()), entry->HasAction(), onOk});
}

void NewsFeedController::ShowToast(const NewsEntry& entry) {
    InGameNotification::Args toast(entry->Message());
    toast.onShowComplete = Guarded(this, [this] { TryToShowNewsfeed(); });
    InGameNotification::AddNotification(std::move(toast));
}

void NewsFeedController::TryAgainWhenTheBoxCloses() {
    StopAllCoroutines();
    StartCoroutine(WaitForTheBox());
}

Routine NewsFeedController::WaitForTheBox() {
    while (MenuManager::IsMenuShowing(Menus::InfoBox)) co_await NextFrame();
    TryToShowNewsfeed();
}

void NewsFeedController::OnAdminMessage(const AdminMessageViewModel& notice) {
    MenuManager::ShowInfoBox({"Message", Markup::Escape(notice.Message())});
}

void NewsFeedController::OnModeratorMessage(const ModeratorMessageViewModel& notice) {
    const QString& key = notice.Message();
    if (key == "SFS_WORD_FILTER_WARNING") AudioManager::Play(SOUNDS::SWEAR_WORD);
    const QString text = Localization::IsKeyExist(key) ? Localization::GetText(key) : Markup::Escape(key);
    MenuManager::ShowInfoBox({Localization::GetText("SFS_WORD_TITLE"), text});
}

}  // namespace tessel::social
