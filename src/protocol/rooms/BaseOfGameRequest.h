#pragma once

#include "net/AbstractSFSZoneRequest.h"
#include "platform/system/NamedEnum.h"

namespace tessel {

/// How the player came to a table. The names go to analytics; the server never sees them.
NAMED_ENUM(JoinPath, none = 0, create_public_game = 1, create_private_game = 2, quick_play_from_room = 3,
           quick_play_from_lobby = 4, join_buddy = 5, accept_challenge = 6, change_game = 7, knockout_start = 8,
           quick_play_from_tutorial = 9);

/// A request that ends with the player in a game room. Whoever handles the answer closes the wait overlay.
class BaseOfGameRequest : public AbstractSFSZoneRequest {
public:
    virtual bool ShowLooading() const { return true; }
    virtual JoinPath Path() const = 0;

    bool Send() override;
};

}  // namespace tessel
