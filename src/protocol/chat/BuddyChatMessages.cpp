/*
 * Carries private messages between buddies: it binds their commands to the hub's signals, reads
 * conversation pages and summaries, and prepares outgoing messages. Incoming data goes through the
 * Parse methods, and a page builds its lines as BuddyMessageViewModel objects. Dates are kept as
 * epoch milliseconds and become QDateTime on request, in UTC for messages and in local time for
 * summaries.
 */
#include "protocol/chat/BuddyChatMessages.h"

#include "app/utils/DateUtils.h"
#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "platform/system/Clock.h"

namespace tessel {
namespace {

const CommandFamily buddyChat([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::SET_BUDDY_MESSAGES, hub.OnSetBuddyMessages);
    commands.AddResponse(ServerZoneCmds::SEND_BUDDY_MESSAGE, hub.OnBuddyMessage);
    // The same command as the response above, but for the player's own outgoing messages, so the
    // two directions reach separate signals.
    commands.AddEcho(ServerZoneCmds::SEND_BUDDY_MESSAGE, hub.OnBuddyMessageSend);
    commands.AddEcho(ServerZoneCmds::READ_BUDDY_MESSAGES, hub.OnReadBuddyMessages);
});

}  // namespace

BuddyMessageViewModel::BuddyMessageViewModel(int sender) : date(Clock::UtcMs()), sender(sender) {}

QDateTime BuddyMessageViewModel::DateAsDateTime() const {
    return DateUtils::MillisecondToUtcTime(date);
}

void BuddyMessageViewModel::Parse(const SFSObject& data) {
    receiver = ReadOr(data, "receiver", 0);
    message = ReadOr<QString>(data, "message");
    date = ReadOr<qint64>(data, "messageDate");
    sender = ReadOr(data, "sender", 0);
    id = ReadOr(data, "id", 0);
    // Sender -1 without a date gets the current time; a missing sender reads as 0 and so keeps
    // date 0.
    if (sender == -1 && date == 0) date = Clock::UtcMs();
}

void SetMessagesViewModel::Parse(const SFSObject& data) {
    messages = SFSUtils::GetArray(data.Get<SFSArray>("messages"), MakeResponse<BuddyMessageViewModel, SFSObject>);
    userDbId = ReadOr(data, "userDbId", 0);
}

QDateTime ChatDataViewModel::LastMessageDate() const {
    return DateUtils::MillisecondToLocalTime(lastMessageDateLong);
}

// The unread count is not read here: it keeps its value until SetUnreadMessageCount changes it.
void ChatDataViewModel::Parse(const SFSObject& data) {
    sender = data.Get<int>("sender_id");
    lastMessageDateLong = data.Get<qint64>("message_date");
    isLastMessageSeen = data.Get<bool>("is_last_message_seen");
}

void SetChatDataViewModel::Parse(const SFSObject& data) {
    people = SFSUtils::GetArray(data.Require<SFSArray>("people"), ParseAs<ChatDataViewModel>);
}

BaseOfMessageRequest::BaseOfMessageRequest(int receiver, QString message, const QDateTime& date, int sender,
                                           bool isFirstMessage)
    : isFirstMessage(isFirstMessage),
      receiver(receiver),
      message(std::move(message)),
      date(date.toMSecsSinceEpoch()),
      sender(sender) {}

QDateTime BaseOfMessageRequest::DateToDateTime() const {
    return DateUtils::MillisecondToUtcTime(date);
}

bool BuddyMessageRequest::Send() {
    const bool wentOut = BaseOfMessageRequest::Send();
    if (isFirstMessage) {
        // This runs whatever wentOut holds. Listeners get a shared copy, which can outlive this
        // request.
        SFSObserver::Instance().OnFirstBuddyMessageSend.Execute(std::make_shared<BuddyMessageRequest>(*this));
    }
    return wentOut;
}

}  // namespace tessel
