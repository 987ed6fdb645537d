#pragma once

#include "platform/scene/SceneNode.h"
#include "protocol/chat/InformerMessages.h"
#include "ui/utils/FixedSizedQueue.h"

namespace tessel::social {

/// Why the footer of a chat does or does not offer the input.
NAMED_ENUM(CHAT_STATE, AVAILABLE = 0, MUTED = 1, LEVEL = 2, LOGIN_TYPE = 3, CLOSED = 4);

/// One informer channel as a chat: it subscribes, filters what the server pushes against the player's blocks and
/// reports, keeps the newest lines, and shows the megaphone broadcasts one after another.
class BaseOfChatController : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Message = std::shared_ptr<BaseOfChattingMessage>;
    using Megaphone = std::shared_ptr<ChatMessage>;

    static constexpr int keptMessageCount = 70;

    virtual bool IsChatActive() const = 0;
    virtual bool IsLevelEnough() const = 0;
    virtual INFORMER_CHANNELS InformerChannel() const = 0;

    /// Subscribes once.
    void Connect();
    /// Stops the banner and forgets the lines; the shown broadcast stays until the next batch replaces it.
    void Disconnect();
    CHAT_STATE State() const;
    static bool IsPlatformAllowed();
    qint64 MegaphoneMessageTimeMS() const;
    /// Oldest first.
    std::vector<Message> Messages() const { return {messages.begin(), messages.end()}; }
    const Megaphone& MegaponeMessage() const { return currentMegaponeMessage; }
    bool IsConnected() const { return isConnected; }

    /// Each accepted batch, empty ones too.
    Event<std::vector<Message>> OnMessageReceived;
    /// Null hides the banner.
    Event<Megaphone> OnMegaphoneMessageChanged;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnInformerResponse(const BaseOfInformerResponse& response);
    void OnConnectionLost() { isConnected = false; }
    bool IsFiltered(const BaseOfChattingMessage& message) const;
    void TryToChangeMegaphoneMessage();
    Routine ChangeMegaphoneMessage();

    FixedSizedQueue<Message> messages{keptMessageCount};
    std::deque<Megaphone> megaphoneMessages;
    Megaphone currentMegaponeMessage;
    RoutineHandle rotation;
    bool isMegaphoneMessageCycleOn = false;
    bool isConnected = false;
};

}  // namespace tessel::social
