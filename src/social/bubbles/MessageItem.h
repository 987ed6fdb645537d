#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>

#include "platform/scene/widgets/Button.h"
#include "social/bubbles/BaseOfMessageItem.h"

namespace tessel::social {

/// The colours of a bubble that stands out from the others.
struct BubbleSkin {
    QColor background;
    QColor pointer;
};

/// A text bubble, with a date that keeps itself current and a button that reports it.
class MessageItem : public BaseOfMessageItem {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(LAYOUT, LEFT = 0, RIGHT = 1);

    /// As it is shown, in lines.
    QString MessageText() const { return messageText->Text(); }
    void SetMessageText(const QString& text);
    /// Another message of the same sender, below the others.
    void AddMessageText(const QString& text);
    bool IsSenderMe() const { return isSenderMe; }
    void SetIsSenderMe(bool isMine);
    void SetShowMessagePointer(bool isShown) { Scene::SetActive(pointerGO, isShown); }
    void SetShowReportButton(bool isShown);
    void SetCustomBackground(const BubbleSkin& skin);
    void UpdateLayout(LAYOUT side);

    const QDateTime& MessageDate() const { return messageDate; }
    bool ShowDate() const { return showDate; }
    void SetShowDate(bool isShown);
    void SetDate(const QDateTime& date, bool isShown);
    void UpdateDate() { dateText->SetText(DateLine(messageDate)); }
    /// The older the message, the coarser its date.
    static QString DateLine(const QDateTime& date);

    void OnReportBtnClicked();

protected:
    void OnCreated() override;

private:
    void ShowMessages();
    SCENE_REF(QQuickItem, pointerGO);
    SCENE_REF(Button, reportBtn);
    SCENE_REF(Label, dateText);
    SCENE_REF(Label, messageText);
    QStringList messages;
    /// What the lines are measured in.
    SCENE_VALUE(QFont, messageFont);
    SCENE_ENUM(LAYOUT, forMe, LAYOUT::RIGHT);
    SCENE_ENUM(LAYOUT, forOthers, LAYOUT::LEFT);
    SCENE_STATE(bool, isOnRight, SetIsOnRight, false);
    SCENE_STATE(QColor, customBackground, SetCustomBackgroundColor);
    SCENE_STATE(QColor, customPointer, SetCustomPointerColor);

    Routine TimerCoroutine();
    void Report(int senderDbId, int messageId);

    QDateTime messageDate;
    bool showDate = false;
    bool isSenderMe = false;
    RoutineHandle dateRefresh;
};

}  // namespace tessel::social
