#pragma once

#include "net/AbstractSFSZoneRequest.h"

namespace tessel {

/// A move at the table. It goes to whoever runs the game: the server, the offline engine or the tutorial.
class BaseRequestByGameStatus : public AbstractSFSGameRequest {
public:
    std::optional<int> MovementIndex() const { return movementIndex; }
    void SetMovementIndex(std::optional<int> value) { movementIndex = value; }

    /// Subclasses add their keys to this.
    SFSObject Params() const override;
    bool Send() override;

private:
    std::optional<int> movementIndex;
};

}  // namespace tessel
