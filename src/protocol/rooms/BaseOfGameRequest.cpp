#include "protocol/rooms/BaseOfGameRequest.h"

#include "store/analytics/AnalyticFactory.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {

bool BaseOfGameRequest::Send() {
    // A dropped request gets no answer, so nothing would ever close its overlay.
    if (!AbstractSFSZoneRequest::Send()) return false;
    if (ShowLooading()) MenuManager::Loading(true);
    if (Path() != JoinPath::none) store::AnalyticFactory::Instance().JoinGame(EnumName(Path()));
    return true;
}

}  // namespace tessel
