#pragma once

#include <QString>

namespace tessel::lobby {

/// Opens an http(s) address in the browser. The server sends most of them, so anything else is only logged.
void OpenWebPage(const QString& address);

}  // namespace tessel::lobby
