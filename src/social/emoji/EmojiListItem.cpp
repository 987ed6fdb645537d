/*
 * Loads an emoji's picture and sends the emoji to the table at a tap, with sending blocked until
 * the download reports back.
 */
#include "social/emoji/EmojiListItem.h"

#include "app/GameManager.h"
#include "social/table_chat/PublicChatController.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

void EmojiListItem::OnCreated() {
    GifImage::OnCreated();
    OnDownloadComplete.AddListener(this, &EmojiListItem::OnLoaded);
    sendButton->OnClick.AddListener(this, &EmojiListItem::OnSendEmojiBtnClicked);
    if (retryButton) retryButton->OnClick.AddListener(this, &EmojiListItem::OnRetryBtnClicked);
}

void EmojiListItem::SetEmojiData(const EmojiViewModel& value) {
    emoji = value;
    sendButton->SetInteractable(false);
    Load(emoji.bundleName, "emoji", true);
}

void EmojiListItem::OnRetryBtnClicked() {
    // The old address is cleared first, so that the same emoji is loaded as if new.
    SetAssetUrl({});
    SetEmojiData(emoji);
}

void EmojiListItem::OnSendEmojiBtnClicked() {
    PublicChatController* chat = GameManager::PublicChatController();
    // When there is no chat or it refuses the message, the menu stays open for another try.
    if (!chat || !chat->SendPublicMessage(SendEmojiRequest(emoji.bundleName, emoji.category, emoji.id), false)) return;
    if (MenuManager::GetMenu(Menus::PublicChat)) MenuManager::ReturnPreviousMenu();
}

}  // namespace tessel::social
