#pragma once

#include <QQmlComponent>

#include "lobby/gifts/GiftStoreItem.h"
#include "ui/lists/PerformedItemList.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/toggles/UIToggleGroupControl.h"

namespace tessel {
class PlayerActor;
}

namespace tessel::lobby {

/// Sends a gift to one seat or to the whole table. It opens with that seat, as a `PlayerActor*`.
class GiftStore : public BaseOfMenu, public IItemListHandler {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(itemTemplate);
    SCENE_REF(Button, sendAllBtn);
    SCENE_REF(Button, sendOneBtn);
    SCENE_REF(Button, iapAllBtn);
    SCENE_REF(Button, iapOneBtn);
    /// The popular gifts, then all of them.
    SCENE_REF(UIToggleGroupControl, giftTab);
    SCENE_REF(UIToggleGroupControl, giftsToggleGroup);
    SCENE_REF(PerformedItemList, peformedItemList);

public:
    void OnSendGiftBtnClicked();
    void OnSendGiftAllBtnClicked();
    void OnIAP_BtnClicked();

    int ItemCount() const override { return int(giftList.size()); }
    QQuickItem* GetItem(int index) override;
    void LoadItem() override {}

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    /// Null while none is selected.
    const GiftViewModel* SelectedGift() const;
    void OnSelectedTabChange(int index);
    void OnSelectedGiftChange();
    void SetIAP_AndSendBtnStatus(bool isEnoughChipForOne, bool isEnoughChipForAll);
    void SetSendBtnStatus(bool anyGiftSelected);
    void SendGift(const QList<PlayerActor*>& players);
    void ClearShelf();

    QPointer<PlayerActor> actor;
    std::vector<std::shared_ptr<GiftViewModel>> giftList;
    QHash<int, QPointer<GiftStoreItem>> items;
    /// Rows taken off the shelf, by gift id: a gift shown again reuses its row instead of building a new one.
    QHash<int, QPointer<GiftStoreItem>> storedItems;
    QPointer<QQuickItem> storeroom;
    Subscriptions listening;
};

}  // namespace tessel::lobby
