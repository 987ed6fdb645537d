/*
 * Runs the gift menu of a table: a tab picks the list, a toggle picks the gift, and the send
 * buttons turn it into a request for one seat or for all real players. The rows come from GetItem
 * and move between two maps, items for those on the shelf and storedItems for those waiting in the
 * hidden storeroom. The player's chips decide whether a send button or its purchase twin is shown,
 * and the balance is tested again on sending.
 */
#include "lobby/gifts/GiftStore.h"

#include "app/GameManager.h"
#include "app/logging/Logger.h"
#include "app/toasts/InGameNotification.h"
#include "platform/scene/Templates.h"
#include "platform/system/Error.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/table/TableRequests.h"
#include "social/table_chat/PublicChatController.h"
#include "store/analytics/AnalyticFactory.h"
#include "store/store_menu/StoreMenu.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/seats/PlayerActor.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {
namespace {

constexpr int popularTab = 0;
constexpr size_t popularGiftCount = 10;

const TurnBasedGame& Game() {
    return *Require(GamePlayControl::CurrentGame(), "The game");
}

QList<PlayerActor*> RealPlayers() {
    QList<PlayerActor*> seats = Game().Players();
    seats.removeIf([](const PlayerActor* seat) { return !seat->IsRealPlayer(); });
    return seats;
}

// The price is paid once per receiver: a gift of 100 for 4 players needs 400 chips.
bool IsUserBalanceEnough(const GiftViewModel& gift, qint64 userCount) {
    return GameManager::Account()->Chip() >= userCount * gift.Price();
}

bool IsChatLockedForCheat() {
    const social::PublicChatController* chat = GameManager::PublicChatController();
    // Without a chat controller nothing counts as locked.
    return chat && chat->IsChatLockedForCheat();
}

}  // namespace

void GiftStore::OnCreated() {
    sendOneBtn->OnClick.AddListener(this, &GiftStore::OnSendGiftBtnClicked);
    sendAllBtn->OnClick.AddListener(this, &GiftStore::OnSendGiftAllBtnClicked);
    iapOneBtn->OnClick.AddListener(this, &GiftStore::OnIAP_BtnClicked);
    iapAllBtn->OnClick.AddListener(this, &GiftStore::OnIAP_BtnClicked);
    storeroom = new QQuickItem(this);
    storeroom->setVisible(false);
}

void GiftStore::OnAfterShow(Callback onComplete, const std::any& param) {
    // Opened without a seat, the menu keeps a null actor, and the button for one receiver then
    // just goes back.
    actor = ParamAs<PlayerActor*>(param) ? *ParamAs<PlayerActor*>(param) : nullptr;
    giftTab->SetSelectedIndex(popularTab);
    // The first tab is loaded by hand before the listeners are added, so that setting the index
    // does not load the shelf a second time.
    OnSelectedTabChange(popularTab);
    listening.Add(giftTab->OnValueChangeEvent, this, &GiftStore::OnSelectedTabChange);
    listening.Add(giftsToggleGroup->OnValueChangeEvent, this, &GiftStore::OnSelectedGiftChange);
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void GiftStore::OnAfterHide(Callback onComplete) {
    listening.Clear();
    actor = nullptr;
    ClearShelf();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

void GiftStore::OnSelectedTabChange(int index) {
    giftList = GameManager::OnlineGameSettings()->Gifts();
    if (index == popularTab) {
        // The highest Order comes first, and ties keep the order they arrived in. The cut leaves
        // at most ten, so a list of 7 stays at 7.
        std::ranges::stable_sort(giftList, std::greater(), &GiftViewModel::Order);
        giftList.resize(std::min(giftList.size(), popularGiftCount));
    }

    giftsToggleGroup->SetTogglesOff();
    SetIAP_AndSendBtnStatus(true, true);
    SetSendBtnStatus(false);
    // The old rows must go before the list is shown again. They are keyed by index, and a leftover
    // row would stand in for the new tab's gift at that index.
    ClearShelf();
    peformedItemList->Show();
    giftsToggleGroup->UpdateToggleList();
}

void GiftStore::ClearShelf() {
    for (const QPointer<GiftStoreItem>& item : std::as_const(items)) {
        if (!item || !item->Gift()) continue;
        // The toggle is switched off silently, because a change event would run
        // OnSelectedGiftChange in the middle of the clearing.
        item->SetIsOnWithoutNotify(false);
        // Rows leave the list's content before it is cleared, which keeps them available for reuse
        // by gift id.
        Scene::SetParent(item, storeroom);
        storedItems.insert(item->Gift()->Id(), item);
    }
    items.clear();
    peformedItemList->Clear();
}

QQuickItem* GiftStore::GetItem(int index) {
    // This reference points into the hash and creates an empty entry for a new index. Nothing
    // below may insert into items while it is in use, as a rehash would invalidate it.
    QPointer<GiftStoreItem>& item = items[index];
    if (!item) {
        const std::shared_ptr<GiftViewModel>& gift = giftList.at(index);
        item = storedItems.take(gift->Id());
        if (!item) item = Instantiate<GiftStoreItem>(itemTemplate, peformedItemList->Content());
        item->SetGift(gift);
    }
    return item;
}

const GiftViewModel* GiftStore::SelectedGift() const {
    const auto* item = qobject_cast<GiftStoreItem*>(giftsToggleGroup->SelectedToggle());
    return item ? item->Gift().get() : nullptr;
}

void GiftStore::OnSelectedGiftChange() {
    const GiftViewModel& gift = *Require(SelectedGift(), "The selected gift");
    // The two buttons are judged apart. With 500 chips, a gift of 200 and 3 real players, sending
    // one is offered, but sending to all needs 600 and shows the purchase button.
    SetIAP_AndSendBtnStatus(IsUserBalanceEnough(gift, 1), IsUserBalanceEnough(gift, RealPlayers().size()));
    SetSendBtnStatus(true);
}

void GiftStore::SetIAP_AndSendBtnStatus(bool isEnoughChipForOne, bool isEnoughChipForAll) {
    sendOneBtn->SetActive(isEnoughChipForOne);
    iapOneBtn->SetActive(!isEnoughChipForOne);
    sendAllBtn->SetActive(isEnoughChipForAll);
    iapAllBtn->SetActive(!isEnoughChipForAll);
}

void GiftStore::SetSendBtnStatus(bool anyGiftSelected) {
    sendOneBtn->SetInteractable(anyGiftSelected);
    sendAllBtn->SetInteractable(anyGiftSelected);
}

void GiftStore::OnSendGiftBtnClicked() {
    // The actor is a QPointer, so a seat destroyed while the menu is open reads as null here.
    actor && actor->IsRealPlayer() ? SendGift({actor.data()}) : ReturnPreviousMenu();
}

void GiftStore::OnSendGiftAllBtnClicked() {
    SendGift(RealPlayers());
}

void GiftStore::SendGift(const QList<PlayerActor*>& players) {
    if (IsChatLockedForCheat()) return InGameNotification::AddWithLocalizationUnique("GIFT_LOCKED_FOR_CHEAT");

    const GiftViewModel& gift = *Require(SelectedGift(), "The selected gift");
    // The balance is tested again because the chips may have changed since the gift was selected.
    if (!IsUserBalanceEnough(gift, players.size())) return Logger::LogError("User does not have enough chip");

    std::vector<int> receivers;
    for (const PlayerActor* seat : players) receivers.push_back(seat->PlayerId());
    // A spectator has no seat to send from, so the request carries -1 as the sender.
    const int sender = Game().IsSpectator() ? -1 : Game().Config().MyPlayerId();

    store::AnalyticFactory::Instance().Gift(QString::number(gift.Id()));
    SendGiftRequest(sender, receivers, gift.Id()).Send();
    ReturnPreviousMenu();
}

void GiftStore::OnIAP_BtnClicked() {
    MenuManager::NavigateTo(Menus::Store, store::StoreMenu::Args(STORE_PATHS::GIFT_STORE));
    ReturnPreviousMenu();
}

}  // namespace tessel::lobby
