/*
 * Handles chat at the game table, both text lines and emojis. Lines from players come as SmartFox
 * public message events, emojis as responses to a game command, and the table's own lines are made
 * on the device by the two PublicChatViewModel constructors that take text. Outgoing text uses the
 * protocol's message request, while an emoji is addressed to the last joined room.
 */
#include "protocol/chat/TableChatMessages.h"

#include "net/CommandRegistry.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSUtils.h"
#include "net/UserParser.h"
#include "platform/sfs/Requests.h"
#include "platform/system/Error.h"

namespace tessel {
namespace {

const CommandFamily tableChat([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddEvent(sfs::SFSEvent::PRIVATE_MESSAGE, hub.OnPrivateMessage);
    commands.AddEvent(sfs::SFSEvent::PUBLIC_MESSAGE, hub.OnPublicMessage);
    commands.AddResponse(ServerGameCmds::SEND_EMOJI, hub.OnSendEmoji);
});

}  // namespace

PublicChatViewModel::PublicChatViewModel(QString message, QString bubbleMessage)
    : bubbleMessage(std::move(bubbleMessage)),
      message(std::move(message)),
      sourceType(CHAT_SOURCE_TYPE::IN_GAME_INFO),
      senderDbId(-1) {}

PublicChatViewModel::PublicChatViewModel(int playerId, QString playerName, const QString& message)
    : bubbleMessage(message),
      message(message),
      senderName(std::move(playerName)),
      sourceType(CHAT_SOURCE_TYPE::IN_GAME_ROLE),
      senderPlayerId(playerId) {}

void PublicChatViewModel::ParseEvent(const BaseEvent& event) {
    // Without a joined room the event is not read, and the fields keep the values they had.
    if (!EngineSmartFoxManager::LastJoinedRoom()) return;

    const sfs::UserPtr user = Require(event.Get<sfs::UserPtr>("sender"), "The sender of a chat line");
    UserParser sender(user);
    senderDbId = sender.DbId();
    senderName = sender.Name();
    senderPlayerId = sender.PlayerId();
    isSpectator = user->IsSpectator();
    // An event without text gives an empty line, not a failure.
    message = event.Find<QString>("message").value_or("");
    bubbleMessage = message;
}

void SendEmojiResponse::Parse(const SFSObject& data) {
    bundleName = ReadOr<QString>(data, "bundleName");
    senderDbId = ReadOr(data, "senderDbId", -1);
}

sfs::Message PublicChatRequest::ToBaseRequest() const {
    return sfs::PublicMessageRequest(message);
}

// Looked up on each call, so the emoji goes to the room known at that time, not at construction.
sfs::RoomPtr SendEmojiRequest::Room() const {
    return EngineSmartFoxManager::LastJoinedRoom();
}

}  // namespace tessel
