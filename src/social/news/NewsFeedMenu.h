#pragma once

#include "app/pools/ObjectPool.h"
#include "platform/scene/widgets/ScrollView.h"
#include "platform/scene/widgets/Toggle.h"
#include "social/news/NewsFeedContents.h"
#include "ui/features/DelayedButton.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {
class ReadNewsFeedsRequest;
struct MenuChangeArgs;
}  // namespace tessel

namespace tessel::social {

/// One entry in the strip of the news screen.
class NewsFeedToggleItem : public Toggle {
    Q_OBJECT
    QML_ELEMENT

public:
    // The screen plays the sound.
    NewsFeedToggleItem() { clickSound = false; }

    SCENE_REF(Label, shortSubject);
    SCENE_STATE(bool, isNew, SetIsNew, false);
};

/// The news: a strip of subjects and the chosen entry. The argument `true` says that it opened by itself.
class NewsFeedMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_TEMPLATE(toggleTemplate);
    SCENE_REF(QQuickItem, toggleParent);
    SCENE_REF(ScrollView, toggleScrollView);
    SCENE_LIST(tessel::social::BaseOfNewsFeedContent, contents);
    SCENE_REF(DelayedButton, delayedObjects);

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;

private:
    enum class UI_STATES { EMPTY, LOADING, READY };

    void UpdateUIState();
    void AddToggle(const NewsEntry& entry);
    void OnToggleValueChanged(const NewsEntry& entry);
    /// Scrolls the strip so that the chosen subject shows whole, once the strip has placed it.
    Routine BringIntoView(QPointer<NewsFeedToggleItem> toggle);
    void OnReadNewsFeed(const ReadNewsFeedsRequest& request);
    void OnMenuChange(const MenuChangeArgs& change);

    std::optional<ObjectPool> togglePool;
    ToggleSet toggleGroup;
    QMap<int, NewsFeedToggleItem*> newsFeedToggles;
    std::optional<int> lastSelectedId;
    bool playTabSound = false;
    Subscriptions listening;
};

}  // namespace tessel::social
