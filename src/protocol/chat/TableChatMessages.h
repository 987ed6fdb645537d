#pragma once

#include "net/AbstractSFSZoneRequest.h"
#include "net/ServerGameCmds.h"
#include "net/ServerResponse.h"

namespace tessel {

NAMED_ENUM(CHAT_TYPE_STATE, TEXT = 0, EMOJI = 1, CHIP_AID = 2, TEAM_UPDATE = 3);
/// Who speaks: a player through the server, the table itself, or the table in a seat's name.
NAMED_ENUM(CHAT_SOURCE_TYPE, SERVER = 0, IN_GAME_INFO = 1, IN_GAME_ROLE = 2);

/// What table chat needs of a text line and of an emoji alike.
class IChatMessageResponse {
public:
    virtual ~IChatMessageResponse() = default;
    virtual CHAT_TYPE_STATE MessageType() const = 0;
    virtual int SenderDbId() const = 0;
    /// -1 for no seat.
    virtual int SenderPlayerId() const = 0;
    virtual CHAT_SOURCE_TYPE SourceType() const = 0;
};

/// A line of table chat.
class PublicChatViewModel : public ServerResponse, public IChatMessageResponse {
public:
    PublicChatViewModel() = default;
    /// A notice of the table itself.
    PublicChatViewModel(QString message, QString bubbleMessage);
    /// A line that the table says in a seat's name.
    PublicChatViewModel(int playerId, QString playerName, const QString& message);

    CHAT_TYPE_STATE MessageType() const override { return CHAT_TYPE_STATE::TEXT; }
    int SenderDbId() const override { return senderDbId; }
    int SenderPlayerId() const override { return senderPlayerId; }
    CHAT_SOURCE_TYPE SourceType() const override { return sourceType; }

    QString bubbleMessage;
    QString message;
    QString senderName;
    bool isSpectator = false;
    CHAT_SOURCE_TYPE sourceType = CHAT_SOURCE_TYPE::SERVER;
    int senderDbId = 0;
    int senderPlayerId = 0;

private:
    void ParseEvent(const BaseEvent& event) override;
};

/// An emoji that someone at the table sent.
class SendEmojiResponse : public ServerResponse, public IChatMessageResponse {
public:
    CHAT_TYPE_STATE MessageType() const override { return CHAT_TYPE_STATE::EMOJI; }
    int SenderDbId() const override { return senderDbId; }
    int SenderPlayerId() const override { return -1; }
    CHAT_SOURCE_TYPE SourceType() const override { return CHAT_SOURCE_TYPE::SERVER; }

    QString bundleName;
    int senderDbId = 0;

private:
    void Parse(const SFSObject& data) override;
};

/// Something the player says at the table.
class BaseOfChatRequest : public AbstractSFSZoneRequest {
public:
    virtual QString Message() const = 0;
    virtual CHAT_TYPE_STATE MessageType() const = 0;
};

/// A typed line. It travels as the protocol's own public message, not as an extension request.
class PublicChatRequest : public BaseOfChatRequest {
public:
    explicit PublicChatRequest(QString message) : message(std::move(message)) {}
    QString CMD() const override { return "PublicMessage"; }
    SFSObject Params() const override { return {{"message", message}}; }
    sfs::Message ToBaseRequest() const override;
    QString Message() const override { return message; }
    CHAT_TYPE_STATE MessageType() const override { return CHAT_TYPE_STATE::TEXT; }

    QString message;
};

/// An emoji for the joined table.
class SendEmojiRequest : public BaseOfChatRequest {
public:
    SendEmojiRequest(QString bundleName, int categoryId, int id)
        : bundleName(std::move(bundleName)), categoryId(categoryId), id(id) {}
    QString CMD() const override { return ServerGameCmds::SEND_EMOJI; }
    SFSObject Params() const override { return {{"bundleName", bundleName}, {"id", id}, {"categoryId", categoryId}}; }
    sfs::RoomPtr Room() const override;
    QString Message() const override { return bundleName; }
    CHAT_TYPE_STATE MessageType() const override { return CHAT_TYPE_STATE::EMOJI; }

    QString bundleName;
    int categoryId;
    int id;
};

}  // namespace tessel
