#include "store/startup/OutsidePayload.h"

#include <QUrl>

#include "platform/system/Log.h"

namespace tessel::store {

bool AdmitOutsidePayload(const QJsonObject& payload) {
    if (payload["evt"].toString() != "open_url") return true;
    const QString scheme = QUrl(payload["url"].toString()).scheme();
    if (scheme == "http" || scheme == "https") return true;
    Log::Warning("Ignored an outside action that opens the scheme \"" + scheme + '"');
    return false;
}

}  // namespace tessel::store
