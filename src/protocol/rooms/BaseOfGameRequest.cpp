#include "protocol/rooms/BaseOfGameRequest.h"

namespace tessel {

bool BaseOfGameRequest::Send() {
    // A dropped request gets no answer, so nothing would ever close its overlay.
    if (!AbstractSFSZoneRequest::Send()) return false;
    // TODO(ui): if (ShowLooading()) MenuManager::Loading(true).
    // TODO(store): if (Path() != JoinPath::none) AnalyticFactory::JoinGame(EnumName(Path())).
    return true;
}

}  // namespace tessel
