#pragma once

#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <optional>

namespace tessel::devserver {

/// A refused login or room join: the protocol's error code and its parameters.
struct Refusal {
    int code = 0;
    QStringList parameters;

    static Refusal Banned(qint64 remainingMs, const QString& why = "banned");
    static Refusal ZoneFull() { return {5, {"zone"}}; }
    static Refusal ServerFull() { return {7, {"server"}}; }
    /// Code 28, which carries the game's own error code and any further keys as Base64 JSON.
    static Refusal Generic(int errorCode, const QString& errorMessage = "refused", QJsonObject more = {});
};

/// The ways in which the server misbehaves. Each holds until it is cleared.
struct Faults {
    /// Hangs up on every new connection, like a server that is down.
    bool refuseConnections = false;
    /// Reads everything and answers nothing, not even the handshake.
    bool staySilent = false;
    bool ignorePings = false;
    std::optional<Refusal> refuseLogin;
    /// Recorded, but not handled.
    QSet<QString> ignoredCommands;
    /// Never sent.
    QSet<QString> withheldPushes;
    /// Counts down with each message in or out. At zero that line is dropped and the count is cleared.
    std::optional<int> dropAfterMessages;
    /// Counts down with each message that the server sends, answers to pings left out. At zero the line that it went
    /// to is dropped right behind it, and the count is cleared. A test that sweeps over `Sent()` cuts here.
    std::optional<int> dropAfterSent;
    /// How far the server's clock runs ahead of the device's, as the game settings tell it.
    qint64 clockAheadMs = 0;

    /// The "maintenance" object of the status answer.
    std::optional<QJsonObject> maintenance;
    /// Replaces the whole body of the status answer, which still says "200 OK".
    std::optional<QByteArray> statusBody;
    /// Path prefix to the status that answers it.
    QMap<QString, int> httpErrors;
    /// Path prefixes that are left unanswered.
    QSet<QString> heldHttpPaths;
};

}  // namespace tessel::devserver
