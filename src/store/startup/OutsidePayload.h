#pragma once

#include <QJsonObject>

namespace tessel::store {

/// Anyone can write a link or a push, so those may open web pages and no other kind of address. Logs what it refuses.
bool AdmitOutsidePayload(const QJsonObject& payload);

}  // namespace tessel::store
