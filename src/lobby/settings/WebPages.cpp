#include "lobby/settings/WebPages.h"

#include <QUrl>

#include "app/bridge/NativeUtilsFactory.h"
#include "platform/system/Log.h"

namespace tessel::lobby {

void OpenWebPage(const QString& address) {
    const QString scheme = QUrl(address).scheme();
    if (scheme != "http" && scheme != "https") return Log::Warning("Not a web address: " + address);
    NativeUtilsFactory::OpenUrl(address, OPEN_URL_TYPES::NEW_TAB);
}

}  // namespace tessel::lobby
