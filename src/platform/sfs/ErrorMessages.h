#pragma once

#include <map>

#include "platform/sfs/BaseEvent.h"
#include "platform/sfs/Message.h"

namespace tessel::sfs {

/// Turns the server's refusals into error events.
class ErrorMessages {
public:
    void SetPattern(int code, const QString& pattern) { patterns[code] = pattern; }

    static bool IsRefusal(const Message& message);
    /// Throws for a refusal of something that has no error event.
    BaseEvent EventOf(const Message& refusal) const;

private:
    QString TextOf(int code, const QStringList& parameters) const;

    std::map<int, QString> patterns;
};

}  // namespace tessel::sfs
