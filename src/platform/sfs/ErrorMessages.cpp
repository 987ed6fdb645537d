#include "platform/sfs/ErrorMessages.h"

#include <QRegularExpression>

#include "platform/sfs/Protocol.h"
#include "platform/system/Error.h"

namespace tessel::sfs {
namespace {

const char* ErrorEventOf(Action action) {
    switch (action) {
        case Action::Login: return SFSEvent::LOGIN_ERROR;
        case Action::JoinRoom: return SFSEvent::ROOM_JOIN_ERROR;
        case Action::CreateRoom: return SFSEvent::ROOM_CREATION_ERROR;
        case Action::SubscribeRoomGroup: return SFSEvent::ROOM_GROUP_SUBSCRIBE_ERROR;
        case Action::UnsubscribeRoomGroup: return SFSEvent::ROOM_GROUP_UNSUBSCRIBE_ERROR;
        case Action::InitBuddyList:
        case Action::AddBuddy:
        case Action::RemoveBuddy:
        case Action::SetBuddyVariables:
        case Action::GoOnline: return SFSBuddyEvent::BUDDY_ERROR;
        default: throw Error("The server refused something that cannot be refused");
    }
}

}  // namespace

bool ErrorMessages::IsRefusal(const Message& message) {
    return message.controller == Controller::System && !message.parameters.IsNull(Key::errorCode);
}

BaseEvent ErrorMessages::EventOf(const Message& refusal) const {
    const short code = refusal.parameters.Require<short>(Key::errorCode);
    const QString text = TextOf(code, refusal.parameters.Get<QStringList>(Key::errorParameters));
    BaseEvent::Parameters parameters{{"errorCode", code}, {"errorMessage", text}};
    if (refusal.action == Action::CreateRoom) parameters["error"] = text;
    return BaseEvent(ErrorEventOf(refusal.action), std::move(parameters));
}

QString ErrorMessages::TextOf(int code, const QStringList& parameters) const {
    const auto found = patterns.find(code);
    if (found == patterns.end()) return parameters.join('|');

    // One pass, so that a parameter which looks like a placeholder stays as it is.
    static const QRegularExpression placeholder(R"(\{(\d+)\})");
    const QString& pattern = found->second;
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        text += pattern.sliced(copied, match.capturedStart() - copied) + parameters.value(match.captured(1).toInt());
        copied = match.capturedEnd();
    }
    return text + pattern.sliced(copied);
}

}  // namespace tessel::sfs
