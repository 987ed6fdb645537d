#pragma once

#include <map>

#include "protocol/chat/BuddyChatMessages.h"
#include "protocol/notifications/INotification.h"

namespace tessel {

class BuddyAddRemoveViewModel;

/// The conversations with buddies: what is unread in each, and the messages that have been loaded.
class BuddyMessageNotifications : public INotification {
public:
    using Thread = std::shared_ptr<ChatDataViewModel>;
    using Message = std::shared_ptr<BuddyMessageViewModel>;
    /// By the buddy's id, newest message first.
    using Conversations = std::map<int, std::vector<Message>>;

    void Parse(const SFSObject& data) override;
    void Dispose() override { listening.Clear(); }

    /// Who has unread messages waiting, leaving out muted players.
    std::vector<int> NotSeenDbIds() const;
    int NotSeenCount() const { return int(NotSeenDbIds().size()); }
    /// Never while the player has switched messages off.
    bool HasUnreadMessage(int dbId) const;
    /// Null when there is no conversation.
    Thread GetMessageDataByDbId(int dbId) const;
    const Conversations& CachedMessages() const { return cachedMessages; }

private:
    void Listen();
    void AddUnread(ChatDataViewModel& thread);
    void Cache(int dbId, Message message);
    void OnBuddyMessage(const Message& message);
    void OnBuddyMessageSend(const BuddyMessageRequest& request);
    void OnFirstBuddyMessageSend(const BuddyMessageRequest& request);
    void OnSetBuddyMessages(const SetMessagesViewModel& page);
    void OnReadBuddyMessages(const ReadBuddyMessagesRequest& request);
    void OnBuddyRemove(const BuddyAddRemoveViewModel& change);

    Subscriptions listening;
    std::vector<Thread> datas;
    Conversations cachedMessages;
};

}  // namespace tessel
