#pragma once

#include "devserver/DevServer.h"
#include "platform/sfs/SmartFox.h"

namespace tessel::devserver {

/// A second player for tests: the protocol client with no app around it. It keeps every event that it gets.
class BareClient : public Tracked {
public:
    explicit BareClient(DevServer& server, QString deviceId = "second-device");

    /// Connects and logs in. Returns whether the sign-in pushes came.
    bool SignIn();
    bool Connect();
    void SendLogin();
    /// Into the joined room, when there is one.
    void Send(const QString& cmd, const SFSObject& params = {});

    /// Runs Qt's events, the server and this client, but no clock, until `isDone`. False after some seconds in vain.
    bool WaitUntil(const std::function<bool()>& isDone);
    /// Removes and returns the oldest event of that type, or extension response of that name, waiting for it if need
    /// be. Throws when none comes.
    BaseEvent TakeEvent(const QString& name);
    SFSObject Take(const QString& cmd) { return TakeEvent(cmd).Get<SFSObject>("params"); }
    /// Among those handled so far and not yet taken.
    bool Has(const QString& name) const;

    sfs::SmartFox& Client() { return client; }
    /// As the app names it; empty sends none, which the server takes for Turkish.
    QString language;
    Account& Self() { return server.AccountFor(deviceId); }

private:
    DevServer& server;
    QString deviceId;
    sfs::SmartFox client;
    std::vector<BaseEvent> events;
};

/// Runs Qt's events, `server` and `step` until that returns true. False after some seconds in vain.
bool RunUntil(DevServer& server, const std::function<bool()>& step);

/// The login request that `server` accepts from a device.
sfs::Message GuestLogin(const DevServer& server, const QString& deviceId, const QString& language = {});

}  // namespace tessel::devserver
