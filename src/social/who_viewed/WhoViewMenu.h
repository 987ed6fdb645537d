#pragma once

#include <map>

#include "social/socializing/BaseNotificationMenu.h"
#include "social/who_viewed/WhoViewItem.h"
#include "store/exchange/ExchangePopover.h"
#include "ui/lists/PerformedItemList.h"

namespace tessel {
class ClearProfileViewRequest;
class GetProfileViewersViewModel;
}  // namespace tessel

namespace tessel::social {

/// Who looked at the player's profile: a premium list, paged in from the server, marked seen on leaving.
class WhoViewMenu : public BaseNotificationMenu, public IItemListHandler {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(itemTemplate);
    /// By UI_STATES.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_REF(QQuickItem, itemListLoading);
    SCENE_REF(QQuickItem, bg);
    SCENE_REF(tessel::store::ExchangePopover, exchangePopover);
    SCENE_REF(PerformedItemList, performedItemList);
    SCENE_REF(Button, buyButton);
    SCENE_REF(Button, activateSettingBtn);
    SCENE_REF(Button, linkAccountBtn);
    SCENE_REF(Button, editBtn);
    SCENE_REF(Button, deleteBtn);
    SCENE_REF(Button, closeEditBtn);
    /// On the note that the viewers did not come.
    SCENE_REF(Button, retryButton);

public:
    NESTED_ENUM(UI_STATES, LOADING = 0, NEED_VIP = 1, ACTIVATE_SETTINGS = 2, NO_VIEW = 3, READY = 4, LINK_ACCOUNT = 5);
    using Viewer = std::shared_ptr<ProfileViewedViewModel>;

    int ItemCount() const override;
    QQuickItem* GetItem(int index) override;
    void LoadItem() override;

    void SetEditEnable(bool value) override;
    void OnDeleteBtnClicked();
    void OnActivateSettingBtnClicked();
    void RemoveItem(int dbId);
    bool LoadInProgress() const { return loadInProgress; }
    void SetLoadInProgress(bool value);
    UI_STATES State() const { return UI_STATES(uiUpdater->State()); }

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    static bool IsUsable();
    void UpdateState();
    void OnViewersPage();
    void OnProfileViewed(const Viewer& view);
    void OnBlockUnblock(const BlockUnblockUserRequest& request);
    void OnClearProfileView(const ClearProfileViewRequest& request);
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void OnBuyClicked() { exchangePopover->Show(); }
    void OnLinkAccountClicked();
    /// A later page that does not come stops turning, and the next scroll asks for it again.
    Routine GiveUpThePage();

    /// By the viewer's id, since a new view replaces the store's record.
    std::map<int, QPointer<WhoViewItem>> items;
    bool loadInProgress = false;
    RoutineHandle pageWait;
    Subscriptions listening;
};

}  // namespace tessel::social
