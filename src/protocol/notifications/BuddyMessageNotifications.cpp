/*
 * Tracks conversations in two separate collections. The threads in datas count unread messages and
 * start from the server's list of senders; cachedMessages holds the texts, and only for buddies
 * whose messages were loaded. Hub events keep both current: an incoming message touches both,
 * reading one resets only the count, and removing a buddy clears both.
 */
#include "protocol/notifications/BuddyMessageNotifications.h"

#include "app/settings/UserAppSettings.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "platform/system/Clock.h"
#include "protocol/buddies/BlockStatus.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/common/SignedIn.h"

namespace tessel {

void BuddyMessageNotifications::Parse(const SFSObject& data) {
    // First, so that new messages still count when the list below is missing.
    Listen();
    for (const qint64 sender : data.Require<std::vector<qint64>>("chatData")) {
        // Keeps one thread for each sender: for 7, 9, 7 the second 7 is skipped, and a thread
        // already there keeps its count.
        if (GetMessageDataByDbId(int(sender))) continue;
        AddUnread(*datas.emplace_back(std::make_shared<ChatDataViewModel>(int(sender))));
    }
}

void BuddyMessageNotifications::Listen() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnBuddyMessage, this, &BuddyMessageNotifications::OnBuddyMessage);
    listening.Add(hub.OnReadBuddyMessages, this, &BuddyMessageNotifications::OnReadBuddyMessages);
    listening.Add(hub.OnBuddyRemove, this, &BuddyMessageNotifications::OnBuddyRemove);
    listening.Add(hub.OnFirstBuddyMessageSend, this, &BuddyMessageNotifications::OnFirstBuddyMessageSend);
    listening.Add(hub.OnSetBuddyMessages, this, &BuddyMessageNotifications::OnSetBuddyMessages);
    listening.Add(hub.OnBuddyMessageSend, this, &BuddyMessageNotifications::OnBuddyMessageSend);
}

std::vector<int> BuddyMessageNotifications::NotSeenDbIds() const {
    std::vector<int> senders;
    for (const Thread& thread : datas) {
        // Every status above UNBLOCK mutes the sender. The thread keeps its count, so it shows up
        // again once the status drops back.
        const bool isMuted = SignedIn::BlockStatusOf(thread->sender) > BLOCK_STATUS::UNBLOCK;
        if (thread->HasUnreadMessage() && !isMuted) senders.push_back(thread->sender);
    }
    return senders;
}

bool BuddyMessageNotifications::HasUnreadMessage(int dbId) const {
    // The setting is checked only here; NotSeenDbIds and NotSeenCount ignore it.
    return UserAppSettings::Instance().BuddyMessage() && std::ranges::count(NotSeenDbIds(), dbId) > 0;
}

BuddyMessageNotifications::Thread BuddyMessageNotifications::GetMessageDataByDbId(int dbId) const {
    const auto found = std::ranges::find(datas, dbId, &ChatDataViewModel::sender);
    return found == datas.end() ? nullptr : *found;
}

void BuddyMessageNotifications::AddUnread(ChatDataViewModel& thread) {
    thread.SetUnreadMessageCount(thread.UnreadMessageCount() + 1);
}

// Does nothing for a conversation that isn't loaded. Starting a list here would make a single
// message look like the whole conversation. The front is the place of the newest message.
void BuddyMessageNotifications::Cache(int dbId, Message message) {
    const auto loaded = cachedMessages.find(dbId);
    if (loaded != cachedMessages.end()) loaded->second.insert(loaded->second.begin(), std::move(message));
}

void BuddyMessageNotifications::OnBuddyMessage(const Message& message) {
    Thread thread = GetMessageDataByDbId(message->sender);
    // A first message from someone without a thread opens one.
    if (!thread) thread = datas.emplace_back(std::make_shared<ChatDataViewModel>(message->sender));
    thread->lastMessageDateLong = message->date;
    AddUnread(*thread);
    Cache(message->sender, message);
}

void BuddyMessageNotifications::OnBuddyMessageSend(const BuddyMessageRequest& request) {
    constexpr int noIdYet = -1;
    // Filed under the receiver, because conversations are keyed by the other player; incoming
    // messages are filed under their sender. The time is the local clock's, and the id is -1.
    Cache(request.receiver, std::make_shared<BuddyMessageViewModel>(request.receiver, request.message, Clock::UtcMs(),
                                                                    request.sender, noIdYet));
}

void BuddyMessageNotifications::OnFirstBuddyMessageSend(const BuddyMessageRequest& request) {
    datas.push_back(std::make_shared<ChatDataViewModel>(request.date, request.receiver, true));
}

void BuddyMessageNotifications::OnSetBuddyMessages(const SetMessagesViewModel& page) {
    // Replaces whatever was cached. The key exists from here on, even for an empty page, and that
    // lets Cache add later messages.
    cachedMessages[page.userDbId] = page.messages;
}

void BuddyMessageNotifications::OnReadBuddyMessages(const ReadBuddyMessagesRequest& request) {
    // Without a thread there is nothing to reset.
    if (const Thread thread = GetMessageDataByDbId(request.dbId)) thread->SetUnreadMessageCount(0);
}

void BuddyMessageNotifications::OnBuddyRemove(const BuddyAddRemoveViewModel& change) {
    const int dbId = change.TesselBuddy()->DbId();
    // A later message from the same player would start a new thread.
    std::erase_if(datas, [dbId](const Thread& thread) { return thread->sender == dbId; });
    cachedMessages.erase(dbId);
}

}  // namespace tessel
