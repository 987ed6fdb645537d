/*
 * Shows one or more texts of a sender in a single bubble, together with a date line and a report
 * button. Each text change goes through ShowMessages, which rebuilds the label from the whole
 * messages list. Bubbles are reused for other messages, so the setters also undo what the previous
 * message left behind, such as a running date timer or a disabled report button.
 */
#include "social/bubbles/MessageItem.h"

#include "app/localization/Localization.h"
#include "app/utils/DateUtils.h"
#include "app/utils/StringUtils.h"
#include "platform/system/Clock.h"
#include "platform/system/Markup.h"
#include "protocol/chat/InformerMessages.h"
#include "ui/dialogs/InfoBoxArgs.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

namespace {

constexpr int lettersPerLine = 15;
constexpr int freshSeconds = 60;

bool IsFresh(const QDateTime& date) {
    // A date ahead of the clock gives a negative number here, so it counts as fresh too.
    return date.msecsTo(Clock::UtcNow()) < freshSeconds * 1000;
}

}  // namespace

void MessageItem::OnCreated() {
    reportBtn->OnClick.AddListener(this, &MessageItem::OnReportBtnClicked);
}

void MessageItem::SetMessageText(const QString& text) {
    messages = {text};
    ShowMessages();
}

void MessageItem::AddMessageText(const QString& text) {
    messages.append(text);
    ShowMessages();
}

void MessageItem::ShowMessages() {
    // Together, each keeps its direction to itself, or one could turn the lines below it around.
    QString text = messages.value(0);
    if (messages.size() > 1) {
        QStringList isolated;
        for (const QString& message : messages) isolated.append(Isolated(message));
        text = isolated.join('\n');
    }
    // The limit is a width, that of 15 letters A in messageFont, so a line of narrower letters
    // holds more than 15.
    const float lineWidth = StringUtils::HorizontalAdvance("A", messageFont, lettersPerLine);
    messageText->SetText(StringUtils::WrapTextStr(text, lineWidth, messageFont));
}

void MessageItem::SetIsSenderMe(bool isMine) {
    isSenderMe = isMine;
    UpdateLayout(isMine ? forMe : forOthers);
}

void MessageItem::UpdateLayout(LAYOUT side) {
    SetIsOnRight(side == LAYOUT::RIGHT);
    // This drops any custom skin, so SetCustomBackground has to come after SetIsSenderMe or
    // UpdateLayout, not before.
    SetIsCustomMessage(false);
}

void MessageItem::SetCustomBackground(const BubbleSkin& skin) {
    SetCustomBackgroundColor(skin.background);
    SetCustomPointerColor(skin.pointer);
    SetIsCustomMessage(true);
}

void MessageItem::SetShowReportButton(bool isShown) {
    reportBtn->SetActive(isShown);
    // Report disables the button, so it is enabled again here for the next message in this bubble.
    reportBtn->SetInteractable(true);
}

void MessageItem::SetShowDate(bool isShown) {
    showDate = isShown;
    // Ends the timer of the previous date. SetDate relies on this before it starts a new one.
    dateRefresh.Stop();
    dateText->SetActive(isShown);
}

void MessageItem::SetDate(const QDateTime& date, bool isShown) {
    SetShowDate(isShown);
    if (isShown && IsFresh(date)) dateRefresh = StartCoroutine(TimerCoroutine());
    messageDate = date;
    UpdateDate();
}

Routine MessageItem::TimerCoroutine() {
    // The wait counts from SetDate, not from the sending: a message 20 seconds old is redrawn at
    // 80 seconds, when NOW no longer applies. One wait is therefore enough.
    co_await WaitSeconds(freshSeconds);
    UpdateDate();
}

QString MessageItem::DateLine(const QDateTime& date) {
    if (IsFresh(date)) return Localization::GetText("NOW");
    const QDate sent = date.toUTC().date();
    const QDate today = Clock::UtcNow().date();
    if (sent == today) return date.toLocalTime().toString("HH:mm");
    // An earlier day of this year keeps the time of day; another year gives it up for the year.
    return date.toLocalTime().toString(sent.year() == today.year() ? "dd/MM HH:mm" : "dd/MM/yyyy");
}

void MessageItem::OnReportBtnClicked() {
    InfoBoxArgs question(
        Localization::GetText("GLOBAL_CHAT.REPORT_TITLE"),
        Localization::GetText("GLOBAL_CHAT.REPORT_DESCRIPTION", {TextParam::Written(nameText->Text())}), true);
    question.panelType = InfoBoxArgs::PANEL_TYPE::SMALL;
    // While the question is open, the pool may give this bubble to another message.
    question.OkBtnClickAction = Guarded(this, [this, sender = DbId, message = MessageId] { Report(sender, message); });
    MenuManager::ShowInfoBox(question);
}

void MessageItem::Report(int senderDbId, int messageId) {
    // The text and button change only if the bubble still holds the reported message. The request
    // goes out either way, with the ids captured when the question was opened.
    if (DbId == senderDbId && MessageId == messageId) {
        SetMessageText(Localization::GetText("GLOBAL_CHAT.REPORTED_MESSSAGE"));
        reportBtn->SetInteractable(false);
    }
    MessageReportRequest(senderDbId, messageId).Send();
}

}  // namespace tessel::social
