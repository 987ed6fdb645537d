/*
 * Gathers what is said at the table, from players, the server and the game itself, into one
 * message list and shows it in bubbles at the seats. Incoming messages and local remarks meet in
 * OnMessageHandled, which filters them, stores them and starts the bubbles; queueIndex marks the
 * first stored message that no bubble step has taken yet. Outgoing messages pass the limits in
 * SendPublicMessage, and a refusal comes back as a local chat line. Messages and counters last
 * from activation to deactivation.
 */
#include "social/table_chat/PublicChatController.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/settings/UserAppSettings.h"
#include "net/ClientEvents.h"
#include "net/EngineSmartFoxManager.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "net/UserParser.h"
#include "platform/system/Clock.h"
#include "platform/system/Markup.h"
#include "protocol/account/AccountViewModel.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/screen/GameHUD.h"
#include "table/seats/PlayerActor.h"

namespace tessel::social {

namespace {

constexpr float extraBubbleSeconds = 2;
constexpr float secondsPerLetter = 0.05f;
constexpr char16_t leftToRightIsolate = 0x2066, rightToLeftIsolate = 0x2067, popDirectionalIsolate = 0x2069;

bool IsHorseRace() {
    // The room parser is asked only once a room has been joined.
    return EngineSmartFoxManager::LastJoinedRoom() &&
           RoomParser::MyCurrentRoomParser().RoomType() == ROOM_TYPE::HORSE_RACE;
}

bool IsBlurredWhileMatching() {
    const GameHUD* table = GameManager::GameHud();
    return table && table->IsBlurActiveOnMatching();
}

}  // namespace

void PublicChatController::OnActivated() {
    // Ends a lock left over from a deal after which no trump was chosen.
    SetIsChatLockedForCheat(false);
    queueIndex = 0;
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnPublicMessage, this, &PublicChatController::OnPublicMessage);
    listening.Add(hub.OnUserEnterRoom, this, &PublicChatController::OnUserEnterRoom);
    listening.Add(hub.OnUserExitRoom, this, &PublicChatController::OnUserExitRoom);
    listening.Add(hub.OnDealCards, this, &PublicChatController::OnDealCards);
    listening.Add(hub.OnSelectTrumpSuit, this, &PublicChatController::OnSelectTrumpSuit);
    listening.Add(hub.OnSendEmoji, this, &PublicChatController::OnSendEmoji);
    if (spectatorChatItem) spectatorChatItem->Hide(true);
}

void PublicChatController::OnDeactivated() {
    if (GameManager::IsApplicationQuit()) return;
    listening.Clear();
    messages.clear();
    myMessages.clear();
    queueIndex = 0;
}

void PublicChatController::SetIsChatLockedForCheat(bool value) {
    // The new value is stored before the event runs, and setting the same value again raises no
    // event.
    if (std::exchange(isChatLockedForCheat, value) != value) OnChatLockStatusChange.Execute(value);
}

QString PublicChatController::GetInfoStyleMessage(const QString& hexColor, const QString& message) {
    // Both values go into one arg call, which replaces in a single pass, so a %1 typed within the
    // message stays as it is.
    return QString("<color=#%1><b><i>%2</i></b></color>").arg(hexColor, message);
}

std::vector<std::shared_ptr<PublicChatViewModel>> PublicChatController::TextMessages() const {
    std::vector<std::shared_ptr<PublicChatViewModel>> texts;
    for (const Message& message : messages) {
        if (message->MessageType() == CHAT_TYPE_STATE::TEXT)
            texts.push_back(std::static_pointer_cast<PublicChatViewModel>(message));
    }
    return texts;
}

// Without a room it fails silently; the other refusals name their reason through
// SendMessageFailed. The wait is checked before the spam, so a hasty repeat is reported as too
// fast.
bool PublicChatController::SendPublicMessage(BaseOfChatRequest& request, bool checkMuted) {
    if (!EngineSmartFoxManager::LastJoinedRoom()) return false;
    if (checkMuted && GameManager::Account()->IsMuted()) return SendMessageFailed("MY_MUTED");
    if (Clock::GameSeconds() < lastSendTime + sendIntervalSecond) return SendMessageFailed("CHAT_DO_NOT_FEED");
    const QString text = request.Message();
    if (IsSpam(text, request.MessageType())) return SendMessageFailed("CHAT_DO_NOT_SPAM");

    request.Send();
    // Recorded only for what was sent, so refused attempts neither lengthen the wait nor count as
    // repeats.
    myMessages.append(text);
    lastSendTime = Clock::GameSeconds();
    return true;
}

// Looks back from the newest sent message over a window that depends on the type. With a window of
// 5 and a rejectSpamCount of 3, a text found three times among the last five is refused. Texts and
// emojis share the list, so each takes up room in the other's window.
bool PublicChatController::IsSpam(const QString& text, CHAT_TYPE_STATE type) const {
    const int window = type == CHAT_TYPE_STATE::EMOJI ? searchLastEmojiCountForSpam : searchLastMessageCountForSpam;
    int count = 0;
    for (int index = int(myMessages.size()) - 1, seen = 0; index >= 0 && seen < window; --index, ++seen) {
        if (myMessages[index] == text && ++count >= rejectSpamCount) return true;
    }
    return false;
}

// Returns false in every case, so that callers can return its result directly. The line shown in
// the chat is local and is not sent.
bool PublicChatController::SendMessageFailed(const QString& key) {
    OnSendMessageFailed.Execute(key);
    OnPublicMessage(
        std::make_shared<PublicChatViewModel>(GetInfoStyleMessage(infoRed, Localization::GetText(key)), QString()));
    return false;
}

// Speaks in the name of a seated player; without a game or such a seat nothing is shown, and a
// seat without PlayerProp gives an empty name.
void PublicChatController::ShowUserGameInfo(int playerId, const QString& localizationKey) {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    const PlayerActor* seat = game ? game->GetPlayerByPlayerId(playerId) : nullptr;
    if (!seat) return;
    const QString name = seat->PlayerProp() ? UserParser(seat->PlayerProp()).Name() : QString();
    OnPublicMessage(std::make_shared<PublicChatViewModel>(playerId, name, Localization::GetText(localizationKey)));
}

void PublicChatController::OnPublicMessage(const std::shared_ptr<PublicChatViewModel>& message) {
    // Listeners hear only of messages that passed the filters and were stored.
    if (message && OnMessageHandled(message)) OnPublicMessageHandle.Execute(this, message);
}

void PublicChatController::OnSendEmoji(const std::shared_ptr<SendEmojiResponse>& message) {
    // Emojis share the filters, the list and the bubbles, but do not raise OnPublicMessageHandle.
    if (message) OnMessageHandled(message);
}

bool PublicChatController::OnMessageHandled(const Message& message) {
    const auto account = GameManager::Account();
    if (account && account->IsUserMuted(message->SenderDbId())) return false;
    // The player's chat and emoji settings apply to messages from the server only; other sources
    // pass on to the list.
    if (message->SourceType() == CHAT_SOURCE_TYPE::SERVER) {
        const UserAppSettings& settings = UserAppSettings::Instance();
        const bool isWanted = message->MessageType() == CHAT_TYPE_STATE::EMOJI ? settings.Emoji() : settings.Chat();
        if (!isWanted) return false;
    }
    messages.push_back(message);
    ShowMessageOnBubble();
    return true;
}

void PublicChatController::ShowMessageOnBubble() {
    if (queueIndex < messages.size()) StartCoroutine(BubbleStep());
}

// With a limit of 40, a message of 41 characters becomes its first 38 and an ellipsis, while one
// of exactly 40 stays whole.
QString PublicChatController::BubbleText(const QString& message) const {
    if (message.size() <= maxBubbleCharCount) return message;
    // The ellipsis stands at the end of the message as its own direction reads it, and nothing the message holds can
    // turn the ellipsis around.
    const QString cut = message.left(maxBubbleCharCount - 2);
    const QChar direction(cut.isRightToLeft() ? rightToLeftIsolate : leftToRightIsolate);
    return direction + Isolated(cut) + "..." + QChar(popDirectionalIsolate);
}

Routine PublicChatController::BubbleStep() {
    while (queueIndex < messages.size()) {
        const Message message = messages[queueIndex];
        const auto* text = dynamic_cast<const PublicChatViewModel*>(message.get());
        PublicChatItem* bubble = nullptr;
        // A message without a sender, marked by -1, or a text with an empty bubbleMessage stays in
        // the list without a bubble.
        const bool hasBubble = message->SenderDbId() != -1 && !(text && text->bubbleMessage.isEmpty());
        if (hasBubble) bubble = BubbleOf(*message);
        // Moved on before the wait below, so that a step started meanwhile takes the next message
        // and not this one again.
        ++queueIndex;
        if (!bubble) continue;

        // A bubbleMessage of 20 letters stays for 20 * 0.05 + 2 = 3 seconds. Emojis have no length
        // to go by and use a fixed time.
        const float showTime = text ? float(text->bubbleMessage.size()) * secondsPerLetter + extraBubbleSeconds
                                    : emojiWaitingTime + extraBubbleSeconds;
        // The table's own remarks are its markup; what players typed is shown as typed.
        QString words;
        if (text)
            words = text->SourceType() == CHAT_SOURCE_TYPE::SERVER ? text->message : Markup{text->message}.ToPlain();
        bubble->Show(*message, BubbleText(words.simplified()), showTime);
        co_await WaitSeconds(showTime);
    }
}

// A GetPlayerPublicChat that has been set decides alone, even if it returns null. Otherwise the
// seats are searched before the spectators, who all share one bubble. Null means that the message
// gets none.
PublicChatItem* PublicChatController::BubbleOf(const IChatMessageResponse& message) const {
    if (GetPlayerPublicChat) return GetPlayerPublicChat(message.SenderDbId());
    if (const TurnBasedGame* game = GamePlayControl::CurrentGame()) {
        // Remarks made in a game role are matched by player id, the rest by the sender's DbId.
        const PlayerActor* seat = message.SourceType() == CHAT_SOURCE_TYPE::IN_GAME_ROLE
                                      ? game->GetPlayerByPlayerId(message.SenderPlayerId())
                                      : game->GetPlayerByDbId(message.SenderDbId());
        if (seat) return qobject_cast<PublicChatItem*>(seat->publicChatItem);
    }
    if (!EngineSmartFoxManager::LastJoinedRoom()) return nullptr;
    for (const sfs::UserPtr& spectator : RoomParser::MyCurrentRoomSpectatorList()) {
        if (UserParser(spectator).DbId() == message.SenderDbId()) return spectatorChatItem;
    }
    return nullptr;
}

void PublicChatController::ShowUserAction(const sfs::UserPtr& user, const QString& key, const QString& hexColor) {
    if (!user || user->IsItMe()) return;
    // While the table is blurred for matching, arrivals and departures are not announced, except
    // in a horse race.
    if (!IsHorseRace() && IsBlurredWhileMatching()) return;
    // The name is escaped and isolated on its way into the text.
    const QString line = Localization::GetText(key, {TextParam::Written(UserParser(user).Name().simplified())});
    OnPublicMessage(std::make_shared<PublicChatViewModel>(GetInfoStyleMessage(hexColor, line), QString()));
}

void PublicChatController::OnUserEnterRoom(const UserEnterExitRoomViewModel& change) {
    if (!change.user) return;
    QString key = "USER_JOINED_AS_SPECTATOR";
    if (UserParser::IsPlayerInMyRoom(change.user, true)) {
        const GameHUD* table = GameManager::GameHud();
        // Entering as a player while a game is running counts as coming back; in a horse race it
        // is reported as joining.
        const bool isBack = !IsHorseRace() && table && table->CurrentGameStatus() == GAME_STATES::IN_GAME;
        key = isBack ? "USER_RECONNECT_GAME" : "USER_JOIN_GAME";
    }
    ShowUserAction(change.user, key, infoGreen);
}

void PublicChatController::OnUserExitRoom(const UserEnterExitRoomViewModel& change) {
    // A missing user is caught in ShowUserAction.
    ShowUserAction(change.user, "USER_LEAVE_GAME", infoRed);
}

// In the listed game modes the chat is locked from the deal until a trump suit is selected.
void PublicChatController::OnDealCards() {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (game && lockedForCheatGameTypes.contains(EnumName(game->GameMode())) && !isChatLockedForCheat)
        SetIsChatLockedForCheat(true);
}

void PublicChatController::OnSelectTrumpSuit() {
    if (isChatLockedForCheat) SetIsChatLockedForCheat(false);
}

}  // namespace tessel::social
