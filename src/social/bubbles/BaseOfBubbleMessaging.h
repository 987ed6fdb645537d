#pragma once

#include "app/pools/ObjectPool.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/ScrollView.h"
#include "social/bubbles/MessageItem.h"

namespace tessel::social {

/// The owner of a bubble list, which knows what a typed text becomes on the wire.
class IBubbleMessaging {
public:
    virtual ~IBubbleMessaging() = default;

    /// `messageCount` is the number of bubbles before this message.
    virtual void SendMessage(const QString& message, int messageCount) = 0;
};

/// One message for a bubble list.
struct BubbleMessage {
    bool isSenderMe = false;
    QString name;
    QString photo;
    QDateTime date;
    QString message;
    int dbId = 0;
    int messageId = -1;
    /// Whether it may join the sender's last bubble.
    bool canMerge = true;
    std::optional<BubbleSkin> skin;
    QString badgeUrl;
    QString chatBadgeUrl;

    /// A message of the signed-in player.
    static BubbleMessage Own(const QString& message, const QDateTime& date);
};

/// A conversation as pooled bubbles, with the line to type into. It empties itself when it is deactivated.
class BaseOfBubbleMessaging : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(InputField, messageInputField);
    SCENE_REF(Button, sendButton);
    SCENE_REF(ScrollView, scrollRect);
    SCENE_TEMPLATE(messageItemTemplate);
    /// Seconds within which one sender's messages share a bubble.
    SCENE_VALUE(int, combineMessageDateInterval, 120);
    SCENE_VALUE(float, sendMessageSecondInterval, 2);
    SCENE_VALUE(bool, playSound, true);
    SCENE_VALUE(int, maxItemCount, 40);
    SCENE_VALUE(bool, showMyPhoto, false);
    SCENE_VALUE(bool, showName, false);
    SCENE_VALUE(bool, showDate, true);
    SCENE_VALUE(bool, showReportBtn, false);
    SCENE_VALUE(bool, addOwnMessages, true);
    SCENE_VALUE(bool, useProfileWithPhoto, false);

public:
    /// Without an owner nothing is sent.
    void SetArg(IBubbleMessaging* owner) { messageSender = owner; }
    /// The first fill is done: from now on a new bubble makes a sound.
    void SetInitialized() { isInitialized = true; }
    void SetSendMessageInterval(qint64 intervalMS) { sendMessageSecondInterval = float(intervalMS) / 1000; }

    void AddItem(const BubbleMessage& message);
    void ClearItems();
    /// Oldest first.
    const QList<BaseOfMessageItem*>& Items() const { return items; }

    void SendMessageBtnClicked();
    /// Return, Enter or the touch keyboard's Done sends the line.
    void OnEndTextEdit(const QString&) { SendMessageBtnClicked(); }
    void ClearInput() { messageInputField->SetText({}); }
    QString GetInputText() const { return messageInputField->Text(); }

protected:
    void OnCreated() override;
    void OnDeactivated() override;
    virtual void CreatePools();
    /// Drops the oldest rows until one more fits.
    void MakeRoom();
    /// Puts a row at the end and scrolls to it. A subclass adds its own kinds of row this way.
    void Append(BaseOfMessageItem* row);

    /// The column that holds the rows.
    SCENE_REF(QQuickItem, contentSizeFitter);
    QList<BaseOfMessageItem*> items;
    bool isInitialized = false;

private:
    bool CanMerge(const MessageItem& last, const BubbleMessage& message) const;
    void Fill(MessageItem& bubble, const BubbleMessage& message, bool isNewSender) const;
    void ScrollToEnd();
    void OnViewResized();
    Routine UpdateContentCoroutine();

    IBubbleMessaging* messageSender = nullptr;
    std::optional<ObjectPool> objectPool;
    RoutineHandle scrolling;
    /// In game seconds; 0 is never.
    double lastSendMessageTime = 0;
};

}  // namespace tessel::social
