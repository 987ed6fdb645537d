#pragma once

#include <limits>
#include <memory>

#include "platform/sfs/BaseEvent.h"
#include "platform/sfs/Message.h"
#include "platform/system/Event.h"

namespace tessel::sfs {

/// The client of the game server. What arrives is queued, and takes effect and is announced only in ProcessEvents.
/// It may be disconnected or destroyed from inside its own listeners.
/// It watches an open line itself: one that stops answering a ping, or leaves a frame unfinished, is lost.
class SmartFox {
public:
    SmartFox();
    SmartFox(const SmartFox&) = delete;
    SmartFox& operator=(const SmartFox&) = delete;
    ~SmartFox();

    /// Answered by CONNECTION.
    void Connect(const QString& host, int port);
    /// An open connection ends with CONNECTION_LOST "manual"; an attempt is given up in silence.
    void Disconnect();
    bool IsConnected() const;
    bool IsConnecting() const;
    /// Takes an open line on which an owed answer has not come for dead, as the watch takes a silent one: it ends with
    /// CONNECTION_LOST "unknown", which the login flow answers by connecting again. The log says why.
    void GiveUpOnTheLine(const QString& why);

    /// Takes one of Requests.h. Returns whether it went out.
    bool Send(Message request);
    /// Handles what has arrived, in order, until the real clock reaches `untilSeconds`; the rest waits for the next
    /// call. At least one message is handled in each call.
    void ProcessEvents(double untilSeconds = std::numeric_limits<double>::infinity());

    template <class Owner, class Function>
    void AddEventListener(const QString& type, Owner* owner, Function function) {
        Listeners(type).AddListener(owner, std::move(function));
    }
    template <class Owner, class Method>
    void RemoveEventListener(const QString& type, Owner* owner, Method method) {
        Listeners(type).RemoveListener(owner, method);
    }
    Event<BaseEvent>& Listeners(const QString& type);
    /// Runs before the listeners of the event's own type.
    Event<BaseEvent>& OnAnyEvent();
    void RemoveAllEventListeners();

    /// Null until the login is accepted, and again once the loss of the connection is announced.
    UserPtr MySelf() const;
    /// Null outside rooms.
    RoomPtr LastJoinedRoom() const;
    const sfs::BuddyManager& BuddyManager() const;

    /// While signed in, pings every `intervalSeconds`; PING_PONG reports the mean of the last `queueSize` round trips.
    void EnableLagMonitor(bool enabled, int intervalSeconds = 4, int queueSize = 10);
    bool IsLagMonitorRunning() const;
    /// How an error's parameters become its "errorMessage", such as "{0}|{1}".
    void SetErrorMessage(int code, const QString& pattern);
    /// One line for each message in or out. Only names appear in it, never values.
    Event<QString>& OnDebugLog();

private:
    class Link;
    std::shared_ptr<Link> link;
};

}  // namespace tessel::sfs
