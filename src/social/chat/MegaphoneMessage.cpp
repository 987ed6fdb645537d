/*
 * Lets the player write a broadcast, starting from the text typed in the chat, and sends it to the
 * hall. OnAfterShow fills the labels and the input, OnValueChange keeps the counter in step, and
 * the send button either sends and goes back or opens the purchase popover.
 */
#include "social/chat/MegaphoneMessage.h"

#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/StringUtils.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/chat/InformerMessages.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel::social {

void MegaphoneMessage::OnCreated() {
    sendButton->OnClick.AddListener(this, &MegaphoneMessage::SendMessageBtnClicked);
    inputField->OnValueChanged.AddListener(this, &MegaphoneMessage::OnValueChange);
}

const ProductExchangeViewModel& MegaphoneMessage::MegaphoneExchange() {
    // Looked up on first need and then kept, so later calls return the same offer.
    if (!megaphoneExchange) {
        const auto settings = GameManager::OnlineGameSettings();
        megaphoneExchange = settings
                                ? settings->GetExchangeFeature(PRODUCT_TYPES::MEGAPHONE, EXCHANGE_PLACES::GLOBAL_CHAT)
                                : ProductExchangeViewModel::GetEmptyProductExchange();
    }
    return *megaphoneExchange;
}

void MegaphoneMessage::OnAfterShow(Callback onComplete, const std::any& param) {
    onComplete();
    limitText->SetParams({MESSAGE_LIMIT});
    inputField->SetCharacterLimit(MESSAGE_LIMIT);
    totalMegaphone->SetText("X" + QString::number(GameManager::Account()->Megaphone()));
    const QString* typed = ParamAs<QString>(param);
    // Set without a notification, so the counter is brought up to date by hand on the next line.
    // Longer text from the chat is cut to the limit.
    inputField->SetTextWithoutNotify(typed ? typed->left(MESSAGE_LIMIT) : QString());
    OnValueChange(inputField->Text());
}

void MegaphoneMessage::OnValueChange(const QString& text) {
    // After 12 characters 38 remain, and the picture is filled to 0.76.
    const int remaining = MESSAGE_LIMIT - int(text.size());
    remainingCharacters->SetText(QString::number(remaining));
    remainingImage->SetFillAmount(float(remaining) / MESSAGE_LIMIT);
}

void MegaphoneMessage::SendMessageBtnClicked() {
    const ProductExchangeViewModel& offer = MegaphoneExchange();
    // Someone without megaphones is sent to the popover unless the offer is free; the typed text
    // stays in the input.
    if (GameManager::Account()->Megaphone() <= 0 && !offer.IsFree()) {
        exchangePopover->SetPopover({PRODUCT_TYPES::MEGAPHONE, offer.Durations(), STORE_PATHS::GLOBAL_CHAT});
        return exchangePopover->Show();
    }
    if (!offer.IsValid()) return InGameNotification::AddWithLocalizationUnique("PRODUCT_EXCHANGE.RESPONSE.FAIL");
    const QString text = StringUtils::RemoveWhiteSpaces(inputField->Text());
    // Nothing is sent and the menu stays open.
    if (text.isEmpty()) return;
    GlobalChatMessageRequest(text, true).Send();
    InGameNotification::AddWithLocalizationUnique("MEGAPHONE_MESSAGE.SENT_INFO", 1);
    ReturnPreviousMenu();
}

}  // namespace tessel::social
