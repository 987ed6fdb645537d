#include "platform/sfs/SmartFox.h"

#include <QCryptographicHash>
#include <QTcpSocket>

#include "platform/sfs/Codec.h"
#include "platform/sfs/ErrorMessages.h"
#include "platform/sfs/FloodGuard.h"
#include "platform/sfs/Frames.h"
#include "platform/sfs/LagMonitor.h"
#include "platform/sfs/Protocol.h"
#include "platform/sfs/ZoneState.h"
#include "platform/system/Clock.h"
#include "platform/system/Error.h"
#include "platform/system/Log.h"
#include "platform/system/Tasks.h"

namespace tessel::sfs {
namespace {

constexpr qint64 connectTimeoutMs = 15'000;
/// A signed-in line that has brought nothing for this long is asked for a ping, whatever the lag monitor does.
constexpr qint64 quietBeforePingMs = 8'000;
/// A ping still unanswered after this long, with nothing else heard since, means the line is dead.
constexpr qint64 pingAnswerTimeoutMs = 8'000;
/// A frame begun and not finished after this long means the line is dead.
constexpr qint64 frameTimeoutMs = 10'000;
/// Pumps further apart than this mean the app was not running, and that time is no silence of the server.
constexpr qint64 pumpGapMs = 2'000;
/// The long header and the largest body.
constexpr qsizetype longestFrameBytes = 5 + Limits::frameBytes;

QString ReasonOf(const SFSObject& data) {
    switch (DisconnectionCode(data.Get<quint8>(Key::disconnectionReason))) {
        case DisconnectionCode::Idle: return ClientDisconnectionReason::IDLE;
        case DisconnectionCode::Kick: return ClientDisconnectionReason::KICK;
        case DisconnectionCode::Ban: return ClientDisconnectionReason::BAN;
    }
    return ClientDisconnectionReason::UNKNOWN;
}

QString NameOf(const Message& message) {
    const SFSValue* command = message.parameters.Value(Key::command);
    if (message.controller == Controller::Extension && command && command->If<QString>()) return command->As<QString>();
    return QString("action %1").arg(int(message.action));
}

}  // namespace

/// The socket and its state. Bytes wait in the socket until Pump, so that what the app can ask of the client always
/// matches the event it is handling. Pump holds a share of it, which lets a listener destroy the client.
class SmartFox::Link {
public:
    enum class Phase { Closed, Dialling, Handshaking, Open };

    Phase phase = Phase::Closed;
    ZoneState zone;
    ErrorMessages errors;
    std::optional<LagMonitor> lagMonitor;
    std::map<QString, Event<BaseEvent>> listeners;
    Event<BaseEvent> onAnyEvent;
    Event<QString> onDebugLog;

    void Dial(const QString& host, int port) {
        Close();
        zone = {};
        flood = {};
        phase = Phase::Dialling;
        deadlineMs = Clock::RealMs() + connectTimeoutMs;
        dialling.emplace();
        socket = std::make_unique<QTcpSocket>();
        socket->setReadBufferSize(Limits::frameBytes);
        QObject::connect(socket.get(), &QTcpSocket::connected, [this] { dialling.reset(); });
        QObject::connect(socket.get(), &QTcpSocket::errorOccurred, [this] { dialling.reset(); });
        socket->connectToHost(host, quint16(port));
    }

    void Close() {
        phase = Phase::Closed;
        socket.reset();
        dialling.reset();
        decoder = {};
        lagMonitor.reset();
        pingOwedSinceMs.reset();
        frameBegunMs.reset();
        ownPingsOwed = 0;
    }

    void Lose(const QString& reason) {
        Close();
        queue.emplace_back(SFSEvent::CONNECTION_LOST, BaseEvent::Parameters{{"reason", reason}});
    }

    bool Write(Message message) {
        Complete(message);
        onDebugLog.Execute("Sent " + NameOf(message));
        return Log::Guard([&] {
            const QByteArray frame = EncodeFrame(message, compressionThreshold);
            if (!socket || socket->state() != QTcpSocket::ConnectedState) return;
            socket->write(frame);
            socket->flush();
        });
    }

    void Pump(double untilSeconds) {
        if (std::exchange(isPumping, true)) return;
        ForgiveTimeAway();
        Announce();
        if (phase == Phase::Dialling && socket->state() == QTcpSocket::ConnectedState) ShakeHands();
        // Whole frames that wait in the decoder go first, so that a server that sends faster than the app handles is
        // held back by the line instead of by memory.
        if (socket && socket->bytesAvailable() > 0 && decoder.BufferedBytes() < longestFrameBytes)
            decoder.Feed(socket->readAll());
        isBehind = false;
        while (const std::optional<Message> message = NextMessage()) {
            Receive(*message);
            Announce();
            if (Clock::RealSeconds() >= untilSeconds) {
                isBehind = true;
                break;
            }
        }
        TimeTheFrame();
        WatchTheLine();
        Announce();
        isPumping = false;
    }

private:
    void ShakeHands() {
        phase = Phase::Handshaking;
        socket->setSocketOption(QTcpSocket::LowDelayOption, true);
        Write({Controller::System, Action::Handshake, {{Key::apiVersion, "1.7.0"}, {Key::clientType, "Tessel"}}});
    }

    /// Adds what only the session knows.
    void Complete(Message& request) const {
        if (request.controller != Controller::System) return;
        SFSObject& data = request.parameters;
        if (request.action == Action::Login) data.Put(Key::password, Digest(data.Get<QString>(Key::password)));
        const bool needsRoom = request.action == Action::LeaveRoom || request.action == Action::GenericMessage;
        if (needsRoom && data.IsNull(Key::room) && zone.LastJoinedRoom())
            data.Put(Key::room, zone.LastJoinedRoom()->Id());
        if (request.action == Action::GenericMessage && zone.MySelf()) data.Put(Key::user, zone.MySelf()->Id());
    }

    /// The protocol's proof of a password, which itself never travels.
    QString Digest(const QString& password) const {
        if (password.isEmpty()) return {};
        return QCryptographicHash::hash((sessionToken + password).toUtf8(), QCryptographicHash::Md5).toHex();
    }

    std::optional<Message> NextMessage() {
        std::optional<Message> message;
        try {
            message = decoder.Next();
        } catch (const Error& error) {
            Log::Warning("Closing the connection after a bad frame: " + error.Message());
            Break(error.Message());
            return std::nullopt;
        }
        if (!message) return std::nullopt;
        if (const std::optional<QString> flooding = flood.Admit(decoder.LastValues())) {
            Log::Warning("Closing the connection to a server that floods it: " + *flooding);
            Break(*flooding);
            return std::nullopt;
        }
        return message;
    }

    void Receive(const Message& message) {
        lastHeardMs = Clock::RealMs();
        pingOwedSinceMs.reset();
        frameBegunMs.reset();
        onDebugLog.Execute("Received " + NameOf(message));
        try {
            Handle(message);
        } catch (const Error& error) {
            Log::Warning(QString("Dropped the server's %1: %2").arg(NameOf(message), error.Message()));
        }
    }

    void Handle(const Message& message) {
        const auto is = [&](Action action) {
            return message.controller == Controller::System && message.action == action;
        };
        if (phase == Phase::Handshaking) {
            if (!is(Action::Handshake)) throw Error("It came before the handshake");
            OnHandshake(message);
        } else if (ErrorMessages::IsRefusal(message)) {
            queue.push_back(errors.EventOf(message));
        } else if (is(Action::ClientDisconnection)) {
            Lose(ReasonOf(message.parameters));
        } else if (is(Action::PingPong)) {
            // The watch's own pings measure nothing.
            if (ownPingsOwed > 0) {
                --ownPingsOwed;
            } else if (lagMonitor)
                queue.emplace_back(SFSEvent::PING_PONG, BaseEvent::Parameters{{"lagValue", lagMonitor->OnPong()}});
        } else {
            for (BaseEvent& event : zone.Apply(message)) queue.push_back(std::move(event));
        }
    }

    void OnHandshake(const Message& answer) {
        if (ErrorMessages::IsRefusal(answer)) return Break("The server refused the handshake");
        sessionToken = answer.parameters.Require<QString>(Key::sessionToken);
        compressionThreshold =
            answer.parameters.Find<int>(Key::compressionThreshold).value_or(defaultCompressionThreshold);
        phase = Phase::Open;
        lastHeardMs = Clock::RealMs();
        queue.emplace_back(SFSEvent::CONNECTION, BaseEvent::Parameters{{"success", true}});
    }

    void WatchTheLine() {
        if (phase == Phase::Closed) return;
        // What the server sent before it hung up is told before the loss.
        const bool isAllRead = !isBehind && socket->bytesAvailable() == 0;
        if (socket->state() == QTcpSocket::UnconnectedState && isAllRead) {
            Break(socket->errorString());
        } else if (phase != Phase::Open && Clock::RealMs() >= deadlineMs) {
            Break("The server did not answer");
        } else if (const std::optional<QString> stuck = WhyStuck()) {
            Log::Warning("Closing the connection: " + *stuck);
            Break(*stuck);
        } else if (lagMonitor && zone.MySelf() && lagMonitor->TakeDuePing()) {
            Ping();
        } else if (!lagMonitor && zone.MySelf() && !pingOwedSinceMs &&
                   Clock::RealMs() >= lastHeardMs + quietBeforePingMs) {
            ++ownPingsOwed;
            Ping();
        }
    }

    void Ping() {
        if (!pingOwedSinceMs) pingOwedSinceMs = Clock::RealMs();
        Write({Controller::System, Action::PingPong});
    }

    /// Why an open line that looks alive to the socket is taken for dead: a socket learns of a vanished peer late or
    /// never.
    std::optional<QString> WhyStuck() const {
        if (phase != Phase::Open) return std::nullopt;
        const qint64 now = Clock::RealMs();
        if (pingOwedSinceMs && now >= *pingOwedSinceMs + pingAnswerTimeoutMs) return "the server stopped answering";
        if (frameBegunMs && now >= *frameBegunMs + frameTimeoutMs) return "a frame stayed unfinished";
        return std::nullopt;
    }

    /// A frame that the decoder holds only in part is timed from its first bytes.
    void TimeTheFrame() {
        if (isBehind || decoder.BufferedBytes() == 0) {
            frameBegunMs.reset();
        } else if (!frameBegunMs) {
            frameBegunMs = Clock::RealMs();
        }
    }

    void ForgiveTimeAway() {
        const qint64 now = Clock::RealMs();
        const qint64 away = now - std::exchange(lastPumpMs, now);
        if (away <= pumpGapMs) return;
        lastHeardMs += away;
        if (pingOwedSinceMs) *pingOwedSinceMs += away;
        if (frameBegunMs) *frameBegunMs += away;
    }

    /// Ends an attempt as failed, or an open connection as lost.
    void Break(const QString& why) {
        if (phase == Phase::Open) return Lose(ClientDisconnectionReason::UNKNOWN);
        Close();
        queue.emplace_back(SFSEvent::CONNECTION, BaseEvent::Parameters{{"success", false}, {"errorMessage", why}});
    }

    void Announce() {
        while (!queue.empty()) {
            const BaseEvent event = std::move(queue.front());
            queue.pop_front();
            // The own user and room stay readable up to the moment the loss is told.
            if (event.Type() == SFSEvent::CONNECTION_LOST) zone = {};
            onAnyEvent.Execute(event);
            listeners[event.Type()].Execute(event);
        }
    }

    std::optional<PendingWork> dialling;
    std::unique_ptr<QTcpSocket> socket;
    FrameDecoder decoder;
    FloodGuard flood;
    std::deque<BaseEvent> queue;
    QString sessionToken;
    int compressionThreshold = defaultCompressionThreshold;
    qint64 deadlineMs = 0;
    /// The watch over an open line.
    qint64 lastHeardMs = 0;
    qint64 lastPumpMs = 0;
    std::optional<qint64> pingOwedSinceMs;
    std::optional<qint64> frameBegunMs;
    int ownPingsOwed = 0;
    bool isPumping = false;
    /// The last pump ran out of time before it had handled all that had come.
    bool isBehind = false;
};

SmartFox::SmartFox() : link(std::make_shared<Link>()) {}

SmartFox::~SmartFox() {
    RemoveAllEventListeners();
    link->Close();
}

void SmartFox::Connect(const QString& host, int port) {
    if (link->phase == Link::Phase::Closed) link->Dial(host, port);
}

void SmartFox::Disconnect() {
    if (IsConnected()) {
        link->Lose(ClientDisconnectionReason::MANUAL);
    } else {
        link->Close();
    }
}

void SmartFox::GiveUpOnTheLine(const QString& why) {
    if (!IsConnected()) return;
    Log::Warning("Closing the connection: " + why);
    link->Lose(ClientDisconnectionReason::UNKNOWN);
}

bool SmartFox::IsConnected() const {
    return link->phase == Link::Phase::Open;
}

bool SmartFox::IsConnecting() const {
    return link->phase == Link::Phase::Dialling || link->phase == Link::Phase::Handshaking;
}

bool SmartFox::Send(Message request) {
    return IsConnected() && link->Write(std::move(request));
}

void SmartFox::ProcessEvents(double untilSeconds) {
    const std::shared_ptr<Link> kept = link;
    kept->Pump(untilSeconds);
}

Event<BaseEvent>& SmartFox::Listeners(const QString& type) {
    return link->listeners[type];
}

Event<BaseEvent>& SmartFox::OnAnyEvent() {
    return link->onAnyEvent;
}

void SmartFox::RemoveAllEventListeners() {
    link->onAnyEvent.RemoveAllListeners();
    for (auto& [type, listeners] : link->listeners) listeners.RemoveAllListeners();
}

UserPtr SmartFox::MySelf() const {
    return link->zone.MySelf();
}

RoomPtr SmartFox::LastJoinedRoom() const {
    return link->zone.LastJoinedRoom();
}

const BuddyManager& SmartFox::BuddyManager() const {
    return link->zone.Buddies();
}

void SmartFox::EnableLagMonitor(bool enabled, int intervalSeconds, int queueSize) {
    link->lagMonitor.reset();
    if (enabled) link->lagMonitor.emplace(intervalSeconds, queueSize);
}

bool SmartFox::IsLagMonitorRunning() const {
    return link->lagMonitor.has_value();
}

void SmartFox::SetErrorMessage(int code, const QString& pattern) {
    link->errors.SetPattern(code, pattern);
}

Event<QString>& SmartFox::OnDebugLog() {
    return link->onDebugLog;
}

}  // namespace tessel::sfs
