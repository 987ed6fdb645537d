#pragma once

#include <QDateTime>

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"

namespace tessel {

/// One private message.
class BuddyMessageViewModel : public ServerResponse {
public:
    BuddyMessageViewModel() = default;
    /// An empty message, dated now.
    explicit BuddyMessageViewModel(int sender);
    BuddyMessageViewModel(int receiver, QString message, qint64 date, int sender, int id)
        : receiver(receiver), message(std::move(message)), date(date), sender(sender), id(id) {}

    /// UTC.
    QDateTime DateAsDateTime() const;

    int receiver = 0;
    QString message;
    qint64 date = 0;
    int sender = 0;
    int id = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// One page of a conversation.
class SetMessagesViewModel : public ServerResponse {
public:
    std::vector<std::shared_ptr<BuddyMessageViewModel>> messages;
    int userDbId = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// The summary of the conversation with one buddy.
class ChatDataViewModel : public ServerResponse {
public:
    ChatDataViewModel() = default;
    explicit ChatDataViewModel(int sender) : sender(sender) {}
    ChatDataViewModel(qint64 lastMessageDate, int sender, bool isLastMessageSeen)
        : sender(sender), lastMessageDateLong(lastMessageDate), isLastMessageSeen(isLastMessageSeen) {}

    qint64 UnreadMessageCount() const { return unreadMessageCount; }
    void SetUnreadMessageCount(qint64 count) { unreadMessageCount = std::max<qint64>(count, 0); }
    bool HasUnreadMessage() const { return unreadMessageCount > 0; }
    /// Local time.
    QDateTime LastMessageDate() const;

    int sender = 0;
    qint64 lastMessageDateLong = 0;
    bool isLastMessageSeen = false;

private:
    void Parse(const SFSObject& data) override;

    qint64 unreadMessageCount = 0;
};

/// The summaries of all conversations.
class SetChatDataViewModel : public ServerResponse {
public:
    std::vector<ChatDataViewModel> people;

private:
    void Parse(const SFSObject& data) override;
};

/// A private message on its way out. The echo's listeners read what the server is not sent.
class BaseOfMessageRequest : public AbstractSFSZoneRequest {
public:
    BaseOfMessageRequest(int receiver, QString message, const QDateTime& date, int sender, bool isFirstMessage);

    /// UTC.
    QDateTime DateToDateTime() const;

    bool isFirstMessage;
    int receiver;
    QString message;
    qint64 date;
    int sender;
};

/// Writes to a buddy. A first message opens its conversation on this device even when it cannot go out.
class BuddyMessageRequest : public BaseOfMessageRequest {
public:
    using BaseOfMessageRequest::BaseOfMessageRequest;
    QString CMD() const override { return ServerZoneCmds::SEND_BUDDY_MESSAGE; }
    SFSObject Params() const override { return {{"receiver", receiver}, {"message", message}}; }
    bool Send() override;
};

/// Asks for a page of a conversation.
class GetBuddyMessagesRequest : public AbstractSFSZoneRequest {
public:
    GetBuddyMessagesRequest(int userDbId, int beginMessageId) : userDbId(userDbId), beginMessageId(beginMessageId) {}
    QString CMD() const override { return ServerZoneCmds::GET_BUDDY_MESSAGES; }
    SFSObject Params() const override { return {{"userDbId", userDbId}, {"beginMessageId", beginMessageId}}; }

    int userDbId;
    int beginMessageId;
};

/// Marks a conversation as read.
class ReadBuddyMessagesRequest : public AbstractSFSZoneRequest {
public:
    explicit ReadBuddyMessagesRequest(int dbId) : dbId(dbId) {}
    QString CMD() const override { return ServerZoneCmds::READ_BUDDY_MESSAGES; }
    SFSObject Params() const override { return {{"dbId", dbId}}; }

    int dbId;
};

}  // namespace tessel
