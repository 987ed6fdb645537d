#include "social/news/NewsFeedContents.h"

#include "app/logging/Logger.h"
#include "platform/scene/Templates.h"
#include "platform/scene/widgets/Sprite.h"
#include "platform/system/Json.h"

namespace tessel::social {
namespace {

QQmlComponent* ViewOfKind(const QString& kind) {
    return Templates::Find("Prefabs/NewsFeed/" + kind);
}

/// A view of the app's own, for an entry that needs no bundle.
struct LocalBundle {
    NewsFeed::REASON type;
    const char* bundle;
    int Id() const { return int(type); }
};

/// The app's own entries; their id is their reason.
constexpr LocalBundle localBundles[] = {{NewsFeed::REASON::VERSION_HISTORY, "VersionHistory"},
                                        {NewsFeed::REASON::RATE, "RateUsMarket"}};

QQmlComponent* LocalView(const NewsFeedViewModel& entry) {
    const auto local = std::ranges::find(localBundles, entry.Id(), &LocalBundle::Id);
    return local != std::end(localBundles) ? ViewOfKind(local->bundle) : nullptr;
}

}  // namespace

void NewsFeedTextContent::SetNewsFeed(const NewsEntry& entry) {
    newsFeedView->ClearTexts();
    newsFeedView->SetNewsFeed(entry);
    NewsFeeds::MarkRead(entry);
}

void NewsFeedBundleContent::OnCreated() {
    retryButton->OnClick.AddListener(this, &NewsFeedBundleContent::DownloadBundle);
}

void NewsFeedBundleContent::SetNewsFeed(const NewsEntry& entry) {
    newsFeed = entry;
    bundleInsts.contains(entry->Id()) ? Show() : DownloadBundle();
}

void NewsFeedBundleContent::Show() {
    for (const auto& [id, instance] : bundleInsts.asKeyValueRange()) Scene::SetActive(instance, id == newsFeed->Id());
    // After a new sign-in the same id is another object.
    if (auto* view = qobject_cast<BaseOfNewsFeed*>(bundleInsts[newsFeed->Id()])) view->SetNewsFeed(newsFeed);
    uiUpdater->SetState(State::Shown);
    NewsFeeds::MarkRead(newsFeed);
}

void NewsFeedBundleContent::DownloadBundle() {
    uiUpdater->SetState(State::Loading);
    if (QQmlComponent* view = LocalView(*newsFeed)) return AddInstance(view, {});
    AssetCatalogue::Load(newsFeed->BundleName(), this,
                         [this, entry = newsFeed](const auto& assets) { OnBundleLoaded(entry, assets); });
}

void NewsFeedBundleContent::OnBundleLoaded(const NewsEntry& entry, const AssetCatalogue::Assets& assets) {
    Logger::LogInfo(QString("Download bundle %1 / %2").arg(entry->Id()).arg(entry->BundleName()));
    const bool isDescribed = !assets.empty() && assets.front().path.endsWith(".json");
    const QJsonObject description =
        isDescribed ? Json::ReadFile(assets.front().path).value_or(QJsonObject()) : QJsonObject();
    QQmlComponent* view = ViewOfKind(description["kind"].toString());
    if (!view) entry->SetShowAutomatically(false);

    if (!IsActiveInScene() || entry != newsFeed || bundleInsts.contains(entry->Id())) return;
    view ? AddInstance(view, description) : uiUpdater->SetState(State::Failed);
}

void NewsFeedBundleContent::AddInstance(QQmlComponent* view, const QJsonObject& description) {
    QQuickItem* instance = Instantiate(view, bundleParent, false);
    if (auto* entryView = qobject_cast<BaseOfNewsFeed*>(instance)) {
        if (Sprite::Exists(description["picture"].toString())) entryView->SetPicture(description["picture"].toString());
        entryView->SetAudioName(description["sound"].toString());
    }
    bundleInsts.insert(newsFeed->Id(), instance);
    Show();
}

}  // namespace tessel::social
