#pragma once

#include "social/chat/BaseOfChatController.h"

namespace tessel::social {

/// The hall's one public room, on informer channel 1. It lives for the whole run.
class GlobalChatController : public BaseOfChatController {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsChatActive() const override;
    bool IsLevelEnough() const override;
    INFORMER_CHANNELS InformerChannel() const override { return INFORMER_CHANNELS::GLOBAL_CHAT; }
    /// The server's least level for writing.
    static int MinLevel();
    /// Milliseconds between two lines of one player.
    static qint64 SendInterval();
};

}  // namespace tessel::social
