#pragma once

#include "social/support/SupportListItem.h"
#include "ui/lists/PerformedItemList.h"
#include "ui/tabs/UITabItem.h"

namespace tessel::social {

/// What support has written to the player. One row is expanded at a time.
class SupportTab : public UITabItem, public IItemListHandler {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(rowTemplate);
    SCENE_REF(PerformedItemList, performedItemList);
    SCENE_REF(UIUpdaterByState, uiUpdater);

public:
    int ItemCount() const override { return int(NewsFeedByPlace().size()); }
    QQuickItem* GetItem(int index) override;
    void LoadItem() override {}

protected:
    void OnShow() override;
    void OnHide() override;

private:
    enum class UI_STATES { LOADING, READY, EMPTY };

    /// The current news-feed store: every entry, in store order; none before the first sign-in.
    static std::vector<NewsEntry> AllNewsFeeds() { return NewsFeeds::All(); }
    static std::vector<NewsEntry> NewsFeedByPlace() { return NewsFeeds::At(NewsFeed::PLACE::SUPPORT); }
    void UpdateUI();
    void OnMoreDetailsHandler(const SupportListItem* expanded);

    /// By entry id.
    QMap<int, QPointer<SupportListItem>> items;
    Subscriptions listening;
};

}  // namespace tessel::social
