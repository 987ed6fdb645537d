#include "social/news/NewsFeedMenu.h"

#include "app/audio/AudioManager.h"
#include "net/SFSObserver.h"
#include "protocol/news/NewsFeedRequests.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {
namespace {

std::vector<NewsEntry> EntriesInStripOrder() {
    std::vector<NewsEntry> entries = NewsFeeds::At(NewsFeed::PLACE::NEWS_FEED);
    std::ranges::stable_sort(entries, {}, [](const NewsEntry& entry) {
        return std::tuple(entry->DidRead(), !entry->ShowAutomatically(), -qint64(entry->Priority()));
    });
    return entries;
}

}  // namespace

void NewsFeedMenu::OnCreated() {
    togglePool.emplace(toggleTemplate, toggleParent, 3, 5, true);
}

void NewsFeedMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(MenuManager::OnMenuChangeEvent(), this, &NewsFeedMenu::OnMenuChange);
    listening.Add(hub.OnSetNotifications, this, &NewsFeedMenu::UpdateUIState);
    listening.Add(hub.OnAddNewsFeed, this, &NewsFeedMenu::UpdateUIState);
    listening.Add(hub.OnReadNewsFeed, this, &NewsFeedMenu::OnReadNewsFeed);

    playTabSound = false;
    lastSelectedId.reset();
    NewsFeeds::Sort();
    if (ParamAs<bool>(param) && *ParamAs<bool>(param)) delayedObjects->StartTimer();
    UpdateUIState();
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void NewsFeedMenu::OnBeforeHide(Answer onComplete) {
    listening.Clear();
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
}

void NewsFeedMenu::UpdateUIState() {
    if (!NewsFeeds::AreLoaded()) return uiUpdater->SetState(UI_STATES::LOADING);
    const std::vector<NewsEntry> entries = EntriesInStripOrder();
    if (entries.empty()) return uiUpdater->SetState(UI_STATES::EMPTY);

    newsFeedToggles.clear();
    togglePool->ResetObjects();
    for (const NewsEntry& entry : entries) AddToggle(entry);

    const bool keepsSelection = lastSelectedId && newsFeedToggles.contains(*lastSelectedId);
    uiUpdater->SetState(UI_STATES::READY);
    newsFeedToggles[keepsSelection ? *lastSelectedId : entries.front()->Id()]->SetIsOn(true);
}

void NewsFeedMenu::AddToggle(const NewsEntry& entry) {
    if (newsFeedToggles.contains(entry->Id())) return;
    auto* toggle = togglePool->GetObject<NewsFeedToggleItem>();
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(&toggleGroup);
    toggle->shortSubject->SetText(entry->ShortSubject());
    toggle->SetIsNew(!entry->DidRead());
    toggle->OnValueChanged.RemoveAllListeners();
    toggle->OnValueChanged.AddListener(this, [this, entry, toggle](bool isOn) {
        if (!isOn) return;
        OnToggleValueChanged(entry);
        StartCoroutine(BringIntoView(toggle));
    });
    newsFeedToggles.insert(entry->Id(), toggle);
}

void NewsFeedMenu::OnToggleValueChanged(const NewsEntry& entry) {
    if (std::exchange(lastSelectedId, entry->Id()) == entry->Id()) return;
    if (std::exchange(playTabSound, true)) AudioManager::Play(SOUNDS::TAB_CHANGE);
    for (BaseOfNewsFeedContent* content : contents) {
        content->SetActive(content->ContentType() == entry->ContentType());
        if (!content->IsActiveSelf()) continue;
        content->SetNewsFeed(entry);
        content->animator->SetTrigger("play");
    }
}

Routine NewsFeedMenu::BringIntoView(QPointer<NewsFeedToggleItem> toggle) {
    co_await EndOfFrame();
    if (!toggle) co_return;
    const double least = toggle->y() + toggle->height() - toggleScrollView->ViewportSize().height();
    toggleScrollView->SetOffset({0, std::min(std::max(toggleScrollView->Offset().y(), least), toggle->y())});
}

void NewsFeedMenu::OnReadNewsFeed(const ReadNewsFeedsRequest& request) {
    for (const NewsEntry& entry : request.newsFeeds) {
        if (NewsFeedToggleItem* toggle = newsFeedToggles.value(entry->Id())) toggle->SetIsNew(false);
    }
}

// Whatever an entry opens takes the news screen's place.
void NewsFeedMenu::OnMenuChange(const MenuChangeArgs& change) {
    if (change.PreviousMenu == Menus::NewsFeed) ReturnPreviousMenu();
}

}  // namespace tessel::social
