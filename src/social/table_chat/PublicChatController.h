#pragma once

#include "platform/scene/SceneNode.h"
#include "protocol/chat/TableChatMessages.h"
#include "social/table_chat/PublicChatItem.h"

namespace tessel {
class BaseOfDealCardsViewModel;
class UserEnterExitRoomViewModel;
}  // namespace tessel

namespace tessel::social {

/// The chat of the open table: it sends the player's lines and emoji within the limits, keeps what others say,
/// pops each message in the speaker's bubble, and locks itself while talk could help a cheat.
class PublicChatController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(tessel::social::PublicChatItem, spectatorChatItem);
    SCENE_VALUE(float, sendIntervalSecond, 2);
    SCENE_VALUE(int, rejectSpamCount, 3);
    SCENE_VALUE(int, searchLastMessageCountForSpam, 10);
    SCENE_VALUE(int, searchLastEmojiCountForSpam, 6);
    SCENE_VALUE(float, emojiWaitingTime, 2);
    SCENE_VALUE(int, maxBubbleCharCount, 120);
    /// Game types, by name, whose chat locks from the deal until the trump is chosen.
    SCENE_VALUE(QStringList, lockedForCheatGameTypes);

public:
    using Message = std::shared_ptr<IChatMessageResponse>;
    /// Finds the bubble of a player by database id, where the seats are not a card table's.
    using GetPlayerPublicChatDelegate = std::function<PublicChatItem*(int dbId)>;

    static constexpr char infoRed[] = "FF3131FF";
    static constexpr char infoGreen[] = "31FF32FF";

    /// Returns whether the request went out.
    bool SendPublicMessage(BaseOfChatRequest&& request, bool checkMuted) {
        return SendPublicMessage(request, checkMuted);
    }
    bool SendPublicMessage(BaseOfChatRequest& request, bool checkMuted);
    /// Oldest first.
    std::vector<std::shared_ptr<PublicChatViewModel>> TextMessages() const;
    bool IsChatLockedForCheat() const { return isChatLockedForCheat; }
    void SetIsChatLockedForCheat(bool value);
    /// A seat says a remark of the game, in its own name.
    void ShowUserGameInfo(int playerId, const QString& localizationKey);
    /// Also for the table's own lines.
    void OnPublicMessage(const std::shared_ptr<PublicChatViewModel>& message);
    void OnSendEmoji(const std::shared_ptr<SendEmojiResponse>& message);
    static QString GetInfoStyleMessage(const QString& hexColor, const QString& message);
    /// The text of a bubble: long ones are cut.
    QString BubbleText(const QString& message) const;

    GetPlayerPublicChatDelegate GetPlayerPublicChat;

    Event<PublicChatController*, std::shared_ptr<PublicChatViewModel>> OnPublicMessageHandle;
    Event<bool> OnChatLockStatusChange;
    Event<QString> OnSendMessageFailed;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    bool SendMessageFailed(const QString& key);
    bool IsSpam(const QString& text, CHAT_TYPE_STATE type) const;
    bool OnMessageHandled(const Message& message);
    void ShowMessageOnBubble();
    Routine BubbleStep();
    PublicChatItem* BubbleOf(const IChatMessageResponse& message) const;
    void ShowUserAction(const sfs::UserPtr& user, const QString& key, const QString& hexColor);
    void OnUserEnterRoom(const UserEnterExitRoomViewModel& change);
    void OnUserExitRoom(const UserEnterExitRoomViewModel& change);
    void OnDealCards();
    void OnSelectTrumpSuit();

    std::vector<Message> messages;
    QStringList myMessages;
    size_t queueIndex = 0;
    bool isChatLockedForCheat = false;
    double lastSendTime = 0;
    Subscriptions listening;
};

}  // namespace tessel::social
