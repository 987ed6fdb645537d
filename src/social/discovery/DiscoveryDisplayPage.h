/*
 * Declares the page that holds the people to judge, the few cards that show them and the state
 * that stands in for them. The public result methods are the way in for the cards and buttons,
 * while the private handlers take what the server and the settings report.
 */
#pragma once

#include <QDateTime>

#include "app/timers/Timer.h"
#include "platform/scene/widgets/Button.h"
#include "social/discovery/DiscoveryDisplayItem.h"
#include "social/discovery/DiscoveryFilter.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/tabs/UITabItem.h"

namespace tessel {
class UserVariableUpdateViewModel;
}

namespace tessel::social {

/// The stack of people to judge: it asks for more ahead of time, and says why it cannot go on when it cannot.
class DiscoveryDisplayPage : public UITabItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SceneNode, btnCanvasGroup);
    SCENE_REF(Button, likeBtn);
    SCENE_REF(Button, dislikeBtn);
    SCENE_REF(Button, reportBtn);
    SCENE_REF(Button, activateSettingBtn);
    SCENE_REF(Button, linkFacebookBtn);
    /// On the note that the players to discover did not come.
    SCENE_REF(Button, retryButton);
    SCENE_REF(Label, timerText);
    // Cards on the stack at once, fewer if the list or the swipe limit is shorter.
    SCENE_VALUE(int, cacheItemCount, 3);
    // More people are asked for once this many or fewer are left.
    SCENE_VALUE(int, cacheUserListCount, 2);
    /// By UI_STATES.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_TEMPLATE(displayItemTemplate);
    SCENE_REF(QQuickItem, itemParent);
    SCENE_VALUE(QPointF, sortStartPos, QPointF(0, -10));
    SCENE_VALUE(QPointF, sortItemPosInterval, QPointF(0, 8));
    SCENE_REF(tessel::social::DiscoveryFilter, discoveryFilter);
    SCENE_REF(Button, filterDropDownBtn);

public:
    // The numbers select the view in uiUpdater, and State() casts them back, so they must match
    // the scene.
    NESTED_ENUM(UI_STATES, LOADING = 0, READY = 1, MAX_LIMIT_REACHED = 2, CHANGE_FILTER_NO_USER = 3,
                ACTIVATE_SETTINGS = 4, FB_CONNECT = 5);
    using Person = SetDiscoverDisplayListViewModel::Person;
    // How long an answer that reported no more people holds back the next request.
    static constexpr qint64 depletionMs = 15'000;
    // Above cacheItemCount, because a judged card leaves the stack while it may still be active in
    // the pool.
    static constexpr int poolLimit = 6;

    /// False when the swipe is refused; the card then returns.
    bool SetDiscoveryResult(DISCOVERY_RESULTS result);
    // Second half of a swipe: sends the result and removes the person. Does nothing on an empty
    // stack.
    void SetDiscoveryResultComplete(DISCOVERY_RESULTS result);
    void OnItemReady(DiscoveryDisplayItem* item);
    void UpdateStateAndCache();
    void Reset(bool all);

    void OnLikeBtnClicked() { SetDiscoveryResult(DISCOVERY_RESULTS::LIKE); }
    void OnDislikeBtnClicked() { SetDiscoveryResult(DISCOVERY_RESULTS::DISLIKE); }
    void OnReportUserBtnClicked();
    void OnFilterBtnClicked() { discoveryFilter->Toggle(); }
    void OnActivateSettingBtnClicked();

    UI_STATES State() const { return UI_STATES(uiUpdater->State()); }
    const std::vector<Person>& UserList() const { return userList; }
    const QList<QPointer<DiscoveryDisplayItem>>& Items() const { return items; }

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    bool IsDepleted() const;
    void SetState(UI_STATES state);
    void CacheDisplayItem();
    DiscoveryDisplayItem* TakeCard();
    QVector2D SlotOf(int index) const;
    void OnSetUserList(const SetDiscoverDisplayListViewModel& answer);
    void OnDiscoveryMatch(const std::shared_ptr<DiscoveryMatchViewModel>& match);
    void OnFilterChanged() { Reset(true); }
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void OnLinkFacebookClicked();

    // Front is the person being judged; the first entries match items by index.
    std::vector<Person> userList;
    QList<QPointer<DiscoveryDisplayItem>> items;
    // Every card made so far, in use or not; items points into the same cards.
    QList<QPointer<DiscoveryDisplayItem>> itemPool;
    // False while a request is pending, so that only one is out at a time.
    bool isGetUserListReady = true;
    bool userListDepleted = false;
    QDateTime lastRefreshTime;
    std::unique_ptr<Timer> timer;
    // Filter of the last request; empty until the first one.
    std::optional<DiscoveryFilterSettings> currentSettings;
    Subscriptions listening;
};

}  // namespace tessel::social
