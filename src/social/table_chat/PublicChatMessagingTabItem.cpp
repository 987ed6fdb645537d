/*
 * Keeps the table's chat log as one markup string and picks the footer that lets the player write
 * or tells why not. OnShow subscribes to the settings, the user's variables, the chat controller
 * and the table, then rebuilds the log from the controller's messages; OnHide undoes this. A new
 * message is formatted, appended and drawn, with the oldest lines dropped once the string grows
 * too long. Typed text goes out through the controller, whose answer decides whether the input is
 * emptied. Changes of mute, lock or setting all end in UpdateState.
 */
#include "social/table_chat/PublicChatMessagingTabItem.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/settings/UserAppSettings.h"
#include "app/utils/StringUtils.h"
#include "lobby/settings/SettingsMenuHelper.h"
#include "net/ClientEvents.h"
#include "net/EngineSmartFoxManager.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/GameTableSettingsViewModel.h"
#include "social/account_linking/AccountLinkingArgs.h"
#include "social/table_chat/PublicChatController.h"
#include "table/screen/GameHUD.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

namespace {

// Gives the digits in the order red, green, blue, alpha, the order used by the log's colour tags.
// Each part is padded to two digits, so an opaque colour of 52, 176, 39 becomes 34B027FF and a
// part of 5 becomes 05.
QString Hex(const QColor& color) {
    return QString("%1%2%3%4")
        .arg(color.red(), 2, 16, QChar('0'))
        .arg(color.green(), 2, 16, QChar('0'))
        .arg(color.blue(), 2, 16, QChar('0'))
        .arg(color.alpha(), 2, 16, QChar('0'))
        .toUpper();
}

}  // namespace

void PublicChatMessagingTabItem::OnCreated() {
    sendButton->OnClick.AddListener(this, &PublicChatMessagingTabItem::OnSendBtnClicked);
    messageInputField->OnSubmit.AddListener(this, &PublicChatMessagingTabItem::OnSendBtnClicked);
    activateButton->OnClick.AddListener(this, &PublicChatMessagingTabItem::OnActivateSettingBtnClicked);
    linkButton->OnClick.AddListener(this, [] { MenuManager::NavigateTo(Menus::AccountLinking, AccountLinkingArgs()); });
}

void PublicChatMessagingTabItem::OnShow() {
    muteText = Localization::GetText("CHAT_MUTED");
    chatController = GameManager::PublicChatController();
    UserAppSettings::Instance().AddListener(USER_APP_SETTINGS::showChat, this,
                                            &PublicChatMessagingTabItem::UpdateState);
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this,
                  &PublicChatMessagingTabItem::OnUserVariablesUpdate);
    // The tab also opens without a controller: the log then stays empty and OnSendBtnClicked does
    // nothing.
    if (chatController) {
        listening.Add(chatController->OnChatLockStatusChange, this, &PublicChatMessagingTabItem::UpdateState);
        listening.Add(chatController->OnPublicMessageHandle, this, &PublicChatMessagingTabItem::OnPublicMessageHandle);
    }
    if (GameHUD* table = GameManager::GameHud())
        listening.Add(table->OnGameStateUpdate, this, &PublicChatMessagingTabItem::UpdateState);
    settingsMenuHelper->SetStartValues();

    // OnHide threw the log away and no message was heard while hidden, so it is built again from
    // the controller's list, oldest first.
    stringBuilder.clear();
    if (chatController) {
        for (const auto& message : chatController->TextMessages()) AddNewMessageWithFormatted(*message);
    }
    UpdateMessagesText();
    // Also calls UpdateState, so the footer needs no call of its own here.
    UpdateMute();
}

void PublicChatMessagingTabItem::OnHide() {
    if (GameManager::IsApplicationQuit()) return;
    settingsMenuHelper->OnHide();
    UserAppSettings::Instance().RemoveListener(USER_APP_SETTINGS::showChat, this,
                                               &PublicChatMessagingTabItem::UpdateState);
    listening.Clear();
    stringBuilder.clear();
    timer.reset();
}

QString PublicChatMessagingTabItem::FormattedLine(const PublicChatViewModel& message) const {
    // Such a line has no speaker, and its text goes in unescaped, so colour tags in it take
    // effect.
    if (message.SourceType() == CHAT_SOURCE_TYPE::IN_GAME_INFO) return message.message;
    QColor color = defaultColor;
    if (message.isSpectator) {
        color = spectatorColor;
    } else if (message.SenderPlayerId() >= 1 && message.SenderPlayerId() <= playerColors.size()) {
        // Player ids count from 1 and the list from 0: player 3 takes playerColors[2]. An id of 0,
        // or one past the end of the list, keeps the default colour, and a spectator never gets
        // here.
        color = playerColors[message.SenderPlayerId() - 1].value<QColor>();
    }
    // A seat's remark is the table's own text; what a player typed is shown as typed, and turns no other line.
    const QString text =
        message.SourceType() == CHAT_SOURCE_TYPE::SERVER ? Markup::Escape(Isolated(message.message)) : message.message;
    // The name loses its line breaks as well as its markup, because the log counts on '\n' to end
    // a message.
    const QString name = Markup::Escape(Isolated(message.senderName.simplified()));
    return "<color=#" + Hex(color) + ">" + name + "</color>: " + text;
}

void PublicChatMessagingTabItem::AddNewMessageWithFormatted(const PublicChatViewModel& message) {
    stringBuilder += FormattedLine(message) + '\n';
    if (stringBuilder.size() > maxTextSize) {
        // Drops the oldest characters: with a limit of 60000, a log of 60050 loses its first 50,
        // and then the rest of the line that the cut fell in.
        stringBuilder.remove(0, stringBuilder.size() - maxTextSize);
        // A cut may fall inside a tag: the log starts again at the next whole line.
        const qsizetype lineEnd = stringBuilder.indexOf('\n');
        if (lineEnd >= 0) stringBuilder.remove(0, lineEnd + 1);
    }
}

void PublicChatMessagingTabItem::UpdateMessagesText() {
    // The stored log keeps its closing '\n' for the next line to follow; only the label gets the
    // trimmed text.
    messageText->SetMarkup(stringBuilder.trimmed());
    SetIsLogEmpty(stringBuilder.isEmpty());
    StartCoroutine(ScrollToBottom());
}

Routine PublicChatMessagingTabItem::ScrollToBottom() {
    // The scroll waits for the end of the frame, so that it comes after the new text was handed to
    // the label. Position 0 is the bottom.
    co_await EndOfFrame();
    scrollRect->SetVerticalPosition(0);
}

void PublicChatMessagingTabItem::OnPublicMessageHandle(PublicChatController*,
                                                       const std::shared_ptr<PublicChatViewModel>& message) {
    AddNewMessageWithFormatted(*message);
    UpdateMessagesText();
}

void PublicChatMessagingTabItem::UpdateState() {
    using enum FOOTER_STATES;
    const auto account = GameManager::Account();
    const auto settings = GameManager::OnlineGameSettings();
    const bool isRoom = EngineSmartFoxManager::LastJoinedRoom() != nullptr;
    // The empty parser is only a placeholder; each question to it below is asked behind isRoom.
    const RoomParser room = isRoom ? RoomParser::MyCurrentRoomParser() : RoomParser(nullptr);
    const bool isHorseRace = isRoom && room.RoomType() == ROOM_TYPE::HORSE_RACE;
    const GameHUD* table = GameManager::GameHud();

    // The first reason that holds wins, so the order is the priority. A muted player at a table
    // locked for cheating sees LOCKED_FOR_CHEAT, and MUTED shows only once nothing above it
    // applies. A horse race skips both cheat locks and has its own state for a chat that is
    // switched off.
    FOOTER_STATES state = SEND;
    if (settings && !settings->GameTableSettings().GuestUsePublicChat() && !account->IsLinkedAnySocialPlatform())
        state = LINK_ACCOUNT;
    else if (isRoom && room.ChatStates() == CHAT_STATES::CLOSED_BY_SERVER)
        state = CLOSE_TEMP;
    else if (isRoom && room.ChatStates() == CHAT_STATES::CLOSED_FOR_THIS_GAME)
        state = CLOSE_THIS_GAME;
    else if (!isHorseRace && table && table->IsBlurActiveOnMatching())
        state = LOCKED_FOR_CHEAT_KILLER;
    else if (!isHorseRace && chatController && chatController->IsChatLockedForCheat())
        state = LOCKED_FOR_CHEAT;
    else if (!UserAppSettings::Instance().Chat())
        state = isHorseRace ? ALLOW_ACTIVATE_CHAT : NEED_ACTIVATE;
    else if (account->IsMuted())
        state = MUTED;
    footerUpdater->SetState(state);
}

void PublicChatMessagingTabItem::UpdateMute() {
    // A former countdown is dropped first, so that two never write to the same label; for a player
    // who is not muted, none is left running.
    timer.reset();
    const auto account = GameManager::Account();
    if (account->IsMuted()) {
        timer = std::make_unique<Timer>(double(account->UserMutedTime()), 0,
                                        Guarded(this,
                                                [this](Timer& countdown) {
                                                    myMutedText->SetMarkup(muteText + " <color=#34B027FF>" +
                                                                           countdown.ToStringHHDDMM() + "</color>");
                                                }),
                                        Guarded(this, [this](Timer&) { UpdateMute(); }));
        timer->Start();
    }
    // The mute is one of the footer's reasons, so every change of it weighs the footer again.
    UpdateState();
}

void PublicChatMessagingTabItem::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (!update.IsMine()) return;
    if (update.changedVars.contains("account_linking")) UpdateState();
    // This goes through UpdateMute and not just UpdateState, since the countdown must start or
    // stop too.
    if (update.changedVars.contains("muted")) UpdateMute();
}

void PublicChatMessagingTabItem::OnSendBtnClicked() {
    const QString typed = messageInputField->Text();
    if (typed.trimmed().isEmpty() || !chatController) return;
    const QString text = StringUtils::GetFilteredInput(typed, true);
    // The filter may leave nothing of a line that was not blank; that is not sent, and the input
    // keeps what was typed.
    if (text.isEmpty()) return;
    // The input is emptied only when the request went out. After a refusal the text stays, so the
    // player can try again without typing it anew.
    if (chatController->SendPublicMessage(PublicChatRequest(text), true)) messageInputField->SetText({});
}

void PublicChatMessagingTabItem::OnActivateSettingBtnClicked() {
    // The footer is not touched here: it follows through the showChat listener that OnShow adds.
    UserAppSettings::Instance().SetAppSettings(USER_APP_SETTINGS::showChat, true, true, "none");
}

}  // namespace tessel::social
