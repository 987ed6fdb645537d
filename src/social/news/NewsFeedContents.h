#pragma once

#include "platform/scene/animation/ClipAnimator.h"
#include "platform/system/AssetCatalogue.h"
#include "social/news/BaseOfNewsFeed.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::social {

/// The right-hand side of the news screen, for the entries of one content type.
class BaseOfNewsFeedContent : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual NewsFeed::CONTENT_TYPE ContentType() const = 0;
    virtual void SetNewsFeed(const NewsEntry& entry) = 0;

    SCENE_REF(ClipAnimator, animator);
};

/// Shows an entry's own texts.
class NewsFeedTextContent : public BaseOfNewsFeedContent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::social::BaseOfNewsFeed, newsFeedView);

public:
    NewsFeed::CONTENT_TYPE ContentType() const override { return NewsFeed::CONTENT_TYPE::TEXT; }
    void SetNewsFeed(const NewsEntry& entry) override;
};

/// Shows an entry in the view that its bundle describes. A bundle is a JSON document of the asset catalogue,
/// `{"kind": "Knockout", "picture": "games/knockout", "sound": ...}`, whose kind picks one of "Prefabs/NewsFeed/".
class NewsFeedBundleContent : public BaseOfNewsFeedContent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_REF(QQuickItem, bundleParent);
    SCENE_REF(Button, retryButton);

public:
    NewsFeed::CONTENT_TYPE ContentType() const override { return NewsFeed::CONTENT_TYPE::BUNDLE; }
    void SetNewsFeed(const NewsEntry& entry) override;

protected:
    void OnCreated() override;

private:
    enum class State { Loading, Shown, Failed };

    void Show();
    void DownloadBundle();
    void OnBundleLoaded(const NewsEntry& entry, const AssetCatalogue::Assets& assets);
    void AddInstance(QQmlComponent* view, const QJsonObject& description);

    NewsEntry newsFeed;
    QMap<int, QQuickItem*> bundleInsts;
};

}  // namespace tessel::social
