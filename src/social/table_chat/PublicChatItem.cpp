#include "social/table_chat/PublicChatItem.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/utils/StringUtils.h"
#include "protocol/chat/EmojiViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel::social {

void PublicChatItem::OnCreated() {
    UITooltip::OnCreated();
    image->OnDownloadComplete.AddListener(this, &PublicChatItem::OnEmojiLoaded);
}

bool PublicChatItem::IsKnownEmoji(const QString& bundleName) {
    const auto settings = GameManager::OnlineGameSettings();
    return settings && !bundleName.isEmpty() &&
           std::ranges::count(settings->Emojis(), bundleName, &EmojiViewModel::bundleName) > 0;
}

void PublicChatItem::Show(const IChatMessageResponse& message, const QString& bubbleText, float time) {
    messageType = message.MessageType();
    AudioManager::Play(SOUNDS::BUBBLE);
    SetIsEmoji(messageType == CHAT_TYPE_STATE::EMOJI);
    Scene::SetActive(emoji, isEmoji);
    if (isEmoji) {
        showTime = time;
        const auto& sent = static_cast<const SendEmojiResponse&>(message);
        // Another player names the picture: it is looked up in the catalogue, and nothing else is loaded.
        if (IsKnownEmoji(sent.bundleName)) image->Load(sent.bundleName, "emoji", true);
        return;
    }
    SetText(StringUtils::WrapTextStr(bubbleText, maxLineLength));
    UITooltip::Show(time, false, true);
}

void PublicChatItem::OnEmojiLoaded(bool isLoaded) {
    if (!isLoaded || messageType != CHAT_TYPE_STATE::EMOJI) return;
    emoji->setSize(emojiBubleSize + emojiBubleSizeOffset);
    buble->setSize(emojiBubleSize);
    SetText({});
    UITooltip::Show(showTime, false, true);
}

}  // namespace tessel::social
