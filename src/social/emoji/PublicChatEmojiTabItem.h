/*
 * Declares a page whose state and category are not stored in the class but read on demand, the
 * first from uiUpdater and the second from the current tab of uiTabManager. A change to either
 * scene object therefore shows at the next call of State() or Category(), with no copy here to
 * update.
 */
#pragma once

#include "app/timers/Timer.h"
#include "net/RoomStates.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "protocol/chat/EmojiViewModel.h"
#include "protocol/products/ProductExchange.h"
#include "store/exchange/ExchangePopover.h"
#include "ui/states/UIUpdaterByState.h"
#include "ui/tabs/UITabItem.h"
#include "ui/tabs/UITabManager.h"

namespace tessel {
namespace lobby {
class SettingsMenuHelper;
}
}  // namespace tessel

namespace tessel::social {

class PublicChatController;

/// One page of the table chat's emoji: a category, sent at a tap, or the reason why not and a way to buy it.
class PublicChatEmojiTabItem : public UITabItem {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("lobby/settings/SettingsMenuHelper.h")
    /// By EMOJI_STATES.
    SCENE_REF(UIUpdaterByState, uiUpdater);
    SCENE_REF(QQuickItem, autoMessageField);
    SCENE_REF(Label, autoMessageText);
    SCENE_REF(RecyclingList, infinityScrollView);
    SCENE_REF(UITabManager, uiTabManager);
    SCENE_REF(tessel::lobby::SettingsMenuHelper, settingsMenuHelper);
    SCENE_REF(tessel::store::ExchangePopover, exchangePopover);
    SCENE_REF(Button, activateButton);
    SCENE_REF(Button, exchangeButton);
    /// Where the offer points, by tab.
    SCENE_VALUE(QVariantList, popoverPositions);

public:
    static constexpr float failureSeconds = 3;

    // The cast is unchecked, so the states set up on uiUpdater must use the numbers of
    // EMOJI_STATES.
    EMOJI_STATES State() const { return EMOJI_STATES(uiUpdater->State()); }
    PRODUCT_TYPES CurrentProductType() const;
    ProductExchangeViewModel CurrentProduct() const;
    bool CanUseEmojiCategory() const;
    // Refers to the member itself, so a caller must not hold it beyond the page's life.
    const std::vector<EmojiViewModel>& Emojis() const { return emojiData; }
    void OnActivateSettingBtnClicked();
    void UpdateStates();

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

private:
    // The tab index is the category: tab 2 means category 2, so reordering the tabs in the scene
    // changes what each one selects.
    int Category() const { return uiTabManager->CurrentTabIndex(); }
    void OnSendMessageFailed(const QString& key);
    // Takes its key by value, so it does not depend on the caller's string.
    Routine ShowFailure(QString key);
    void OnProductExchange(const ProductExchangeResponse& response);

    std::vector<EmojiViewModel> emojiData;
    Timer emojiTimer;
    Subscriptions listening;
    RoutineHandle failure;
};

}  // namespace tessel::social
