#include "protocol/rooms/BaseOfGameRequest.h"

#include "store/analytics/AnalyticFactory.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {

bool BaseOfGameRequest::Send() {
    const bool sent = AbstractSFSZoneRequest::Send();
    // A dropped request gets no answer, so nothing would ever close its overlay; the try is still reported.
    if (sent && ShowLooading()) MenuManager::Loading(true);
    if (Path() != JoinPath::none) store::AnalyticFactory::Instance().JoinGame(EnumName(Path()));
    return sent;
}

}  // namespace tessel
