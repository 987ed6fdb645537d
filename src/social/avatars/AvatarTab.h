#pragma once

#include "platform/scene/widgets/RecyclingList.h"
#include "protocol/profiles/AvatarMessages.h"
#include "social/mini_profile/BaseOfMiniProfileTab.h"
#include "store/exchange/ExchangePopover.h"
#include "store/keepers/RecentlyItemKeeper.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/tabs/UITabManager.h"

namespace tessel::social {

/// Lets the player choose or rent a picture. The choice goes to the server when the tab or the category is left.
class AvatarTab : public BaseOfMiniProfileTab {
    Q_OBJECT
    QML_ELEMENT
    /// By BASE_UI_STATES.
    SCENE_REF(UIUpdaterByState, uiStateUpdater);
    /// By TAB_STATE.
    SCENE_REF(UIUpdaterByState, tabStateUpdater);
    /// The categories, in the order of TABS.
    SCENE_REF(UITabManager, uiTabManager);
    SCENE_REF(RecyclingList, infinityScrollView);
    SCENE_REF(QQuickItem, defaultPopoverPosition);
    SCENE_REF(tessel::store::ExchangePopover, exchangePopover);
    /// On the note that the avatars did not come.
    SCENE_REF(Button, retryButton);

public:
    using TABS = AVATAR_CATEGORY;
    NESTED_ENUM(TAB_STATE, NO_ITEM = 0, READY = 1);

    TABS CurrentTab() const { return TABS(uiTabManager->CurrentTabIndex()); }
    std::vector<AvatarViewModel> Items() const;
    QString CurrentProfileUrl() const;

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    using Choice = std::optional<AvatarViewModel>;

    void OnGetAvatarList(const std::shared_ptr<GetAvatarListResponse>& response);
    void OnTabChange();
    void LoadAvatars();
    bool IsSelected(const AvatarViewModel& avatar) const { return selectedAvatar && selectedAvatar->id == avatar.id; }
    void TryToPickAvatar(AvatarViewModel avatar);
    void OfferToRent(const AvatarViewModel& avatar);
    void OnProductExchange(const ProductExchangeResponse& response);
    void SaveAvatar();

    /// Loaded once for the player `userDbId`.
    std::shared_ptr<GetAvatarListResponse> avatarListResp;
    int userDbId = 0;
    Choice previousAvatar;
    Choice selectedAvatar;
    /// A priced avatar that the player may be renting.
    Choice lastAvatarTryToSelect;
    store::RecentlyItemKeeper recentlyAvatars{"recently_avatars"};
};

}  // namespace tessel::social
