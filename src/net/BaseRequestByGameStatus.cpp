#include "net/BaseRequestByGameStatus.h"

namespace tessel {

SFSObject BaseRequestByGameStatus::Params() const {
    SFSObject params;
    if (movementIndex) params.Put("movementIndex", *movementIndex);
    return params;
}

bool BaseRequestByGameStatus::Send() {
    // TODO(net): route by the game status.
    return AbstractSFSGameRequest::Send();
}

}  // namespace tessel
