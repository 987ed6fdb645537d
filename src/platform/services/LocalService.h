#pragma once

#include <QHash>
#include <QStringList>

#include "platform/system/Callback.h"

namespace tessel {

/// The base of a local provider. Like the real service it answers later and on the main thread; unlike it, it can be
/// told to fail and remembers its calls.
class LocalService : public Tracked {
public:
    /// The latest calls, oldest first: the operation's name, then a space and its argument when it has one.
    const QStringList& Calls() const { return calls; }
    /// From now on `operation` fails with `error`. An empty error mends it.
    void SetFailure(const QString& operation, const QString& error) { failures[operation] = error; }
    void SetLatency(double seconds) { latencySeconds = seconds; }

protected:
    /// Notes the call, and returns the error that it should fail with, if any.
    QString Record(const QString& operation, const QString& argument = {});
    void AnswerLater(Callback answer);

private:
    QStringList calls;
    QHash<QString, QString> failures;
    double latencySeconds = 0.05;
};

}  // namespace tessel
