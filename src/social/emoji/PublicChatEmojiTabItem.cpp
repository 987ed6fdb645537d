/*
 * Lists the emojis of one category and decides whether they can be used now. Changes in the room,
 * chat, settings, store or purchases lead to UpdateStates, which works out the whole state again
 * rather than patching it. A purchased category runs on a timer that triggers the same update when
 * it ends. A failed send shows a short message that does not touch the state.
 */
#include "social/emoji/PublicChatEmojiTabItem.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/settings/UserAppSettings.h"
#include "app/utils/StringUtils.h"
#include "lobby/settings/SettingsMenuHelper.h"
#include "net/EngineSmartFoxManager.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "social/emoji/EmojiListItem.h"
#include "social/table_chat/PublicChatController.h"
#include "store/purchases/IAPManager.h"
#include "table/screen/GameHUD.h"

namespace tessel::social {

namespace {

bool IsHorseRace() {
    // The room is checked first, so the parser is asked only when there is a room to describe.
    return EngineSmartFoxManager::LastJoinedRoom() &&
           RoomParser::MyCurrentRoomParser().RoomType() == ROOM_TYPE::HORSE_RACE;
}

}  // namespace

void PublicChatEmojiTabItem::OnCreated() {
    activateButton->OnClick.AddListener(this, &PublicChatEmojiTabItem::OnActivateSettingBtnClicked);
    exchangeButton->OnClick.AddListener(this, [this] { exchangePopover->Show(); });
    // When the purchased time ends, the update finds the category locked and offers the exchange
    // again.
    emojiTimer.SetOnTimeOver(Guarded(this, [this](Timer&) { UpdateStates(); }));
}

// The category decides the product: 2 is the standard set, 3 the animated one, and any other
// number counts as stickers. Before the list is filled, the tab's own category is used.
PRODUCT_TYPES PublicChatEmojiTabItem::CurrentProductType() const {
    const int category = emojiData.empty() ? Category() : emojiData.front().category;
    if (category == 2) return PRODUCT_TYPES::EMOJI_STANDARD;
    if (category == 3) return PRODUCT_TYPES::EMOJI_GIF;
    return PRODUCT_TYPES::EMOJI_STICKERS;
}

ProductExchangeViewModel PublicChatEmojiTabItem::CurrentProduct() const {
    const auto settings = GameManager::OnlineGameSettings();
    return settings ? settings->GetExchangeFeature(CurrentProductType()) : ProductExchangeViewModel();
}

// An empty list counts as usable, so that UpdateStates goes on to NO_ITEM instead of selling a
// category with nothing in it.
bool PublicChatEmojiTabItem::CanUseEmojiCategory() const {
    return emojiData.empty() || CurrentProduct().IsFree() ||
           GameManager::Account()->GetProductRemainingTime(CurrentProductType()) > 0;
}

void PublicChatEmojiTabItem::OnShow() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnProductExchange, this, &PublicChatEmojiTabItem::OnProductExchange);
    if (store::IAPManager* store = GameManager::IAP())
        listening.Add(store->OnLoadStoreCompleteEvent, this, &PublicChatEmojiTabItem::UpdateStates);
    if (PublicChatController* chat = GameManager::PublicChatController()) {
        listening.Add(chat->OnSendMessageFailed, this, &PublicChatEmojiTabItem::OnSendMessageFailed);
        listening.Add(chat->OnChatLockStatusChange, this, &PublicChatEmojiTabItem::UpdateStates);
    }
    if (GameHUD* table = GameManager::GameHud())
        listening.Add(table->OnGameStateUpdate, this, &PublicChatEmojiTabItem::UpdateStates);
    // This listener is not held by listening, so OnHide has to remove it by name.
    UserAppSettings::Instance().AddListener(USER_APP_SETTINGS::showEmoji, this, &PublicChatEmojiTabItem::UpdateStates);
    settingsMenuHelper->SetStartValues();

    // Rebuilt at each show; without the clear, the emojis would pile up.
    emojiData.clear();
    for (const EmojiViewModel& emoji : GameManager::OnlineGameSettings()->Emojis()) {
        if (emoji.category == Category() && emoji.subCategory == 1) emojiData.push_back(emoji);
    }
    // Cells read emojiData by index whenever they are filled, so the list must not shrink while
    // the view uses it.
    infinityScrollView->Setup<EmojiListItem>(
        emojiData.size(), [this](int index, EmojiListItem& cell) { cell.SetEmojiData(emojiData.at(index)); });
    // OnHide may have stopped a failure message before it could hide its field.
    Scene::SetActive(autoMessageField, false);
    UpdateStates();

    // Without emojis there is nothing to sell, so the popover is left as it is.
    if (emojiData.empty()) return;
    const QPointF at = popoverPositions.value(Category()).toPointF();
    exchangePopover->SetPopover(
        {CurrentProductType(), CurrentProduct().Durations(), STORE_PATHS::PUBLIC_CHAT_EMOJI_FEATURE},
        store::ExchangePopover::PositionArgs{QVector2D(at), store::ExchangePopover::POPOVER_DIRECTION::BOTTOM, true});
}

void PublicChatEmojiTabItem::OnHide() {
    if (GameManager::IsApplicationQuit()) return;
    settingsMenuHelper->OnHide();
    UserAppSettings::Instance().RemoveListener(USER_APP_SETTINGS::showEmoji, this,
                                               &PublicChatEmojiTabItem::UpdateStates);
    listening.Clear();
    emojiTimer.Stop();
    failure.Stop();
}

void PublicChatEmojiTabItem::UpdateStates() {
    using enum EMOJI_STATES;
    // Stopped first because most paths below return without needing it; only the active state
    // starts it again.
    emojiTimer.Stop();
    const bool isRoom = EngineSmartFoxManager::LastJoinedRoom() != nullptr;
    // Outside a room the status is 0, which lets the checks below decide.
    const int status = isRoom ? int(RoomParser::MyCurrentRoomParser().EmojiIsActive()) : 0;
    if (status == int(CLOSED_FOR_THIS_GAME)) return uiUpdater->SetState(CLOSED_FOR_THIS_GAME);
    if (status == int(CLOSED_BY_SERVER)) return uiUpdater->SetState(CLOSED_BY_SERVER);
    // Any other status leaves the state on screen unchanged.
    if (status != 0) return;

    const GameHUD* table = GameManager::GameHud();
    const PublicChatController* chat = GameManager::PublicChatController();
    // From here the first obstacle wins: a player who has switched emojis off and has not bought
    // the category is asked to activate first and to exchange after that.
    if (!UserAppSettings::Instance().Emoji()) return uiUpdater->SetState(NEED_ACTIVATE);
    // Horse race rooms are exempt from both cheat locks.
    if (table && table->IsBlurActiveOnMatching() && !IsHorseRace()) return uiUpdater->SetState(LOCKED_FOR_CHEAT_KILLER);
    if (chat && chat->IsChatLockedForCheat() && !IsHorseRace()) return uiUpdater->SetState(LOCKED_FOR_CHEAT);
    if (!CanUseEmojiCategory()) return uiUpdater->SetState(NEED_TO_EXCHANGE);
    if (emojiData.empty()) return uiUpdater->SetState(NO_ITEM);
    uiUpdater->SetState(ACTIVE);
    const qint64 left = GameManager::Account()->GetProductRemainingTime(CurrentProductType());
    // A free category may have no time left and still be active; it then needs no timer.
    if (left > 0) emojiTimer.Start(double(left));
}

void PublicChatEmojiTabItem::OnProductExchange(const ProductExchangeResponse& response) {
    if (response.IsSuccess()) UpdateStates();
}

void PublicChatEmojiTabItem::OnActivateSettingBtnClicked() {
    UserAppSettings::Instance().SetAppSettings(USER_APP_SETTINGS::showEmoji, true, true, "none");
}

void PublicChatEmojiTabItem::OnSendMessageFailed(const QString& key) {
    // An older message still waiting would hide the field too early for the new one.
    failure.Stop();
    failure = StartCoroutine(ShowFailure(key));
}

// The key is taken by value because the coroutine can outlive the caller's string.
Routine PublicChatEmojiTabItem::ShowFailure(QString key) {
    autoMessageText->SetMarkup("<color=red>" + StringUtils::UppercaseFirst(Localization::GetText(key)) + "</color>");
    Scene::SetActive(autoMessageField, true);
    co_await WaitSeconds(failureSeconds);
    Scene::SetActive(autoMessageField, false);
}

}  // namespace tessel::social
