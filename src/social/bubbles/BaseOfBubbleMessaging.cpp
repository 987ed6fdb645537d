/*
 * Shows a conversation in a fixed stock of pooled bubbles and sends what the player types. An
 * incoming message either extends the last bubble or takes one from the pool, after the oldest
 * rows have made room. Both ways end in a scroll that is put off to the end of the frame. Typed
 * text is cleaned, checked against the send interval and handed to the owner, which must be set
 * first. Deactivation returns the list to its silent, empty state.
 */
#include "social/bubbles/BaseOfBubbleMessaging.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/StringUtils.h"
#include "platform/system/Clock.h"
#include "protocol/account/AccountViewModel.h"

namespace tessel::social {

namespace {

constexpr int mergedLengthLimit = 250;

}  // namespace

BubbleMessage BubbleMessage::Own(const QString& message, const QDateTime& date) {
    const auto account = Require(GameManager::Account(), "The account");
    return {.isSenderMe = true,
            .name = account->Name(),
            .photo = account->ProfilePhoto(),
            .date = date,
            .message = message,
            .dbId = account->DbId(),
            .badgeUrl = account->DisplayBadge()};
}

void BaseOfBubbleMessaging::OnCreated() {
    sendButton->OnClick.AddListener(this, &BaseOfBubbleMessaging::SendMessageBtnClicked);
    messageInputField->OnSubmit.AddListener(this, &BaseOfBubbleMessaging::OnEndTextEdit);
    // A turned phone or a resized window wraps the bubbles anew, and the player still wants the newest in sight.
    for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(scrollRect, resized, this, &BaseOfBubbleMessaging::OnViewResized);
    CreatePools();
}

void BaseOfBubbleMessaging::OnViewResized() {
    if (IsActiveInScene() && !items.isEmpty()) ScrollToEnd();
}

void BaseOfBubbleMessaging::CreatePools() {
    // All copies are made up front, so that no bubble is created or destroyed while the conversation runs.
    objectPool.emplace(messageItemTemplate, contentSizeFitter, maxItemCount, maxItemCount, false);
}

void BaseOfBubbleMessaging::OnDeactivated() {
    // The next fill is silent again until SetInitialized is called.
    isInitialized = false;
    ClearItems();
    if (objectPool) objectPool->ResetObjects();
}

void BaseOfBubbleMessaging::ClearItems() {
    // The list is emptied before the rows are switched off, so nothing that reacts to this finds a
    // retired row in it.
    for (BaseOfMessageItem* row : std::exchange(items, {})) row->SetActive(false);
}

void BaseOfBubbleMessaging::AddItem(const BubbleMessage& message) {
    if (message.message.isEmpty()) return;
    // The cast gives null for a subclass's own kind of row, so a message after one starts a new
    // bubble with name and photo.
    auto* last = items.isEmpty() ? nullptr : qobject_cast<MessageItem*>(items.last());
    if (last && CanMerge(*last, message)) {
        last->AddMessageText(message.message);
        last->SetDate(message.date, last->ShowDate());
        return ScrollToEnd();
    }

    // Must be worked out before MakeRoom, which may retire the last row, and before Fill, which
    // may overwrite that same row if the pool hands it out again.
    const bool isNewSender = !last || last->DbId != message.dbId;
    MakeRoom();
    MessageItem* bubble = Require(objectPool->GetObject<MessageItem>(), "A free bubble");
    Fill(*bubble, message, isNewSender);
    Append(bubble);
    if (isInitialized && playSound) AudioManager::Play(SOUNDS::BUBBLE);
}

bool BaseOfBubbleMessaging::CanMerge(const MessageItem& last, const BubbleMessage& message) const {
    // With 120 the limit is 120000 ms inclusive. A message dated before the last one gives a
    // negative span and passes too.
    const bool isSoonAfter = last.MessageDate().msecsTo(message.date) <= qint64(combineMessageDateInterval) * 1000;
    // Lengths of 200 and 49 make 249 and fit; 200 and 50 reach 250 and start a new bubble.
    const bool fits = last.MessageText().size() + message.message.size() < mergedLengthLimit;
    return message.canMerge && last.DbId == message.dbId && isSoonAfter && fits;
}

void BaseOfBubbleMessaging::Fill(MessageItem& bubble, const BubbleMessage& message, bool isNewSender) const {
    bubble.SetIsSenderMe(message.isSenderMe);
    bubble.SetShowMessagePointer(!message.isSenderMe && !message.chatBadgeUrl.isEmpty());
    bubble.DbId = message.dbId;
    bubble.MessageId = message.messageId;
    bubble.SetMessageText(message.message);
    const auto ownerId = useProfileWithPhoto ? std::optional(message.dbId) : std::nullopt;
    bubble.SetPhotoURL(message.photo, ownerId, message.badgeUrl, message.chatBadgeUrl);
    bubble.SetUserName(message.name, showName && isNewSender);
    bubble.SetDate(message.date, showDate);
    // Only the first bubble of a sender's run has a photo, and the player's own also needs
    // showMyPhoto.
    bubble.SetIsPhotoEnable(isNewSender && (!message.isSenderMe || showMyPhoto));
    bubble.SetShowReportButton(!message.isSenderMe && showReportBtn);
    if (message.skin) bubble.SetCustomBackground(*message.skin);
}

void BaseOfBubbleMessaging::MakeRoom() {
    while (!items.isEmpty() && items.size() >= maxItemCount) items.takeFirst()->SetActive(false);
}

void BaseOfBubbleMessaging::Append(BaseOfMessageItem* row) {
    row->SetAsLastSibling();
    items.append(row);
    ScrollToEnd();
}

void BaseOfBubbleMessaging::ScrollToEnd() {
    // A scroll already waiting covers later rows too, so forty messages added in one frame cause a
    // single layout.
    if (!scrolling.IsRunning()) scrolling = StartCoroutine(UpdateContentCoroutine());
}

Routine BaseOfBubbleMessaging::UpdateContentCoroutine() {
    co_await EndOfFrame();
    // The column must have its new height before the scroll position is set, or the end would be
    // that of the old content.
    Scene::ForceLayout(contentSizeFitter);
    scrollRect->SetVerticalPosition(0);
}

void BaseOfBubbleMessaging::SendMessageBtnClicked() {
    if (!messageSender) return;
    const QString text = StringUtils::GetFilteredInput(StringUtils::RemoveWhiteSpaces(GetInputText()), true);
    if (text.isEmpty()) return ClearInput();
    // With an interval of 2, a message sent at second 10 blocks the next until second 12. The
    // refused text stays in the field for another try.
    if (lastSendMessageTime > 0 && Clock::GameSeconds() < lastSendMessageTime + sendMessageSecondInterval) {
        const int seconds = int(sendMessageSecondInterval);
        return InGameNotification::AddWithLocalizationUnique(
            Localization::CountKey("GLOBAL_CHAT.INTERVAL_WARNING", seconds), InGameNotification::defaultSound,
            {seconds});
    }

    // Comes before AddItem, so that the count leaves out the player's own new bubble.
    messageSender->SendMessage(text, int(items.size()));
    if (addOwnMessages) AddItem(BubbleMessage::Own(text, Clock::UtcNow()));
    lastSendMessageTime = Clock::GameSeconds();
    ClearInput();
}

}  // namespace tessel::social
