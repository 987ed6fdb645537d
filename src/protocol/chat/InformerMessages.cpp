/*
 * Turns pushes of the live ticker into typed items and builds the outgoing global chat line. The
 * response reads its channel first, then ReadDetail makes the matching item for each entry. Item
 * constructors run from base to derived, so the player and badge fields are read before the
 * channel's own.
 */
#include "protocol/chat/InformerMessages.h"

#include "app/GameManager.h"
#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "platform/system/Error.h"
#include "protocol/settings/BadgeData.h"
#include "protocol/settings/GameSettingsViewModel.h"

namespace tessel {
namespace {

const CommandFamily informer([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::INFORMER_RESPONSE, hub.OnInformerResponse);
    commands.AddEcho(ServerZoneCmds::MESSAGE_REPORT, hub.OnMessageReport);
});

std::shared_ptr<BaseOfInformerDetail> ReadDetail(INFORMER_CHANNELS channel, const SFSObject& data) {
    switch (channel) {
        case INFORMER_CHANNELS::SLOT_MACHINE: return std::make_shared<SlotWinner>(data);
        case INFORMER_CHANNELS::GLOBAL_CHAT: return std::make_shared<ChatMessage>(data);
    }
    // The cast in BaseOfInformerResponse::Parse accepts numbers without a name, so a push for
    // channel 2 with one item ends here. An empty list never gets this far.
    throw Error("Unknown ticker channel " + EnumName(channel));
}

}  // namespace

BaseOfInformerDetail::BaseOfInformerDetail(const SFSObject& data)
    : name(data.Get<QString>("n")), photoURL(data.Get<QString>("p")), dbId(data.Get<int>("i")) {
    const auto settings = GameManager::OnlineGameSettings();
    // Without settings the three badge URLs stay empty, while name, photo and id are already set.
    if (!settings) return;
    const BadgeData badge = settings->GetBadgeInfo(ReadOr(data, "f", -1));
    displayBadge = badge.ProfileBadgeUrl();
    myChatBadge = badge.MyChatBadgeUrl();
    otherChatBadge = badge.OtherChatBadgeUrl();
}

BaseOfChattingMessage::BaseOfChattingMessage(const SFSObject& data)
    : BaseOfInformerDetail(data), messageId(ReadOr(data, "x", 0)) {}

ChatMessage::ChatMessage(const SFSObject& data)
    : BaseOfChattingMessage(data),
      message(data.Get<QString>("m")),
      isMegaphoneMessage(data.Get<bool>("t")),
      dateTimeMs(ReadOr<qint64>(data, "d")) {}

SlotWinner::SlotWinner(const SFSObject& data) : BaseOfInformerDetail(data), reward(data.Get<qint64>("c")) {}

void BaseOfInformerResponse::Parse(const SFSObject& data) {
    // Must be set before the items are read, because readItem picks their type from this field.
    channel = INFORMER_CHANNELS(data.Get<int>("ch"));
    const auto readItem = [this](const SFSObject& item) { return ReadDetail(channel, item); };
    details = SFSUtils::GetArray(data.Require<SFSArray>("p"), readItem);
}

SFSObject GlobalChatMessageRequest::Params() const {
    SFSObject params{{"m", message}};
    // The flag is left out for a plain line rather than sent as false.
    if (isMegaphone) params.Put("t", true);
    return params;
}

}  // namespace tessel
