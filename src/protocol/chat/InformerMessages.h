#pragma once

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerResponse.h"
#include "net/ServerZoneCmds.h"

// The live ticker: channels that the server broadcasts to whoever subscribed. Global chat is one of them.
namespace tessel {

NAMED_ENUM(INFORMER_CHANNELS, SLOT_MACHINE = 0, GLOBAL_CHAT = 1);
enum class ChatMessageType { TEXT_MESSAGE = 0 };

/// One ticker item: who it is about, with the pictures of that player's badge.
class BaseOfInformerDetail {
public:
    BaseOfInformerDetail() = default;
    explicit BaseOfInformerDetail(const SFSObject& data);
    virtual ~BaseOfInformerDetail() = default;

    QString name;
    QString photoURL;
    int dbId = 0;
    QString displayBadge;
    QString myChatBadge;
    QString otherChatBadge;
};

/// An item of the global chat channel.
class BaseOfChattingMessage : public BaseOfInformerDetail {
public:
    BaseOfChattingMessage() = default;
    explicit BaseOfChattingMessage(const SFSObject& data);
    virtual ChatMessageType MessageType() const = 0;

    int messageId = 0;
};

/// A line of global chat.
class ChatMessage : public BaseOfChattingMessage {
public:
    ChatMessage() = default;
    explicit ChatMessage(const SFSObject& data);
    ChatMessageType MessageType() const override { return ChatMessageType::TEXT_MESSAGE; }

    QString message;
    bool isMegaphoneMessage = false;
    qint64 dateTimeMs = 0;
};

/// A big win at the slot machine.
class SlotWinner : public BaseOfInformerDetail {
public:
    SlotWinner() = default;
    explicit SlotWinner(const SFSObject& data);

    qint64 reward = 0;
};

/// One push of a channel: ChatMessage items for global chat, SlotWinner items for the slot machine.
class BaseOfInformerResponse : public ServerResponse {
public:
    INFORMER_CHANNELS channel = INFORMER_CHANNELS::SLOT_MACHINE;
    std::vector<std::shared_ptr<BaseOfInformerDetail>> details;

private:
    void Parse(const SFSObject& data) override;
};

/// Starts listening to a channel.
class InformerSubRequest : public AbstractSFSZoneRequest {
public:
    explicit InformerSubRequest(INFORMER_CHANNELS channel) : channel(channel) {}
    QString CMD() const override { return ServerZoneCmds::SUB_INFORMER_RESPONSE; }
    SFSObject Params() const override { return {{"ch", int(channel)}}; }

    INFORMER_CHANNELS channel;
};

/// Stops listening to a channel.
class InformerUnsubRequest : public AbstractSFSZoneRequest {
public:
    explicit InformerUnsubRequest(INFORMER_CHANNELS channel) : channel(channel) {}
    QString CMD() const override { return ServerZoneCmds::UNSUB_INFORMER_RESPONSE; }
    SFSObject Params() const override { return {{"ch", int(channel)}}; }

    INFORMER_CHANNELS channel;
};

/// Posts a line to global chat.
class GlobalChatMessageRequest : public AbstractSFSZoneRequest {
public:
    GlobalChatMessageRequest(QString message, bool isMegaphone)
        : message(std::move(message)), isMegaphone(isMegaphone) {}
    QString CMD() const override { return ServerZoneCmds::SEND_GLOBAL_MESSAGE; }
    SFSObject Params() const override;

    QString message;
    bool isMegaphone;
};

/// Reports a line of global chat.
class MessageReportRequest : public AbstractSFSZoneRequest {
public:
    MessageReportRequest(int senderDbId, int messageId) : senderDbId(senderDbId), messageId(messageId) {}
    QString CMD() const override { return ServerZoneCmds::MESSAGE_REPORT; }
    SFSObject Params() const override { return {{"i", senderDbId}, {"m", messageId}}; }

    int senderDbId;
    int messageId;
};

}  // namespace tessel
