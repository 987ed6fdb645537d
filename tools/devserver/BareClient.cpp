/*
 * Drives a protocol client against a DevServer in one thread. Each wait turns Qt's events, the
 * server and the client in the same loop, while the client's listener stores what arrives in
 * `events`. The waits search that list, and only TakeEvent and a new Connect remove from it. A
 * login needs a line first, which is the order that SignIn keeps.
 */
#include "devserver/BareClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "platform/sfs/Requests.h"

namespace tessel::devserver {
namespace {

using namespace sfs::SFSEvent;
using namespace sfs::SFSBuddyEvent;

constexpr int patienceMs = 10'000;

// An extension response goes by its command and other events by their type, so one search serves
// both.
QString NameOf(const BaseEvent& event) {
    return event.Find<QString>("cmd").value_or(event.Type());
}

}  // namespace

bool RunUntil(DevServer& server, const std::function<bool()>& step) {
    for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired();) {
        QCoreApplication::processEvents();
        server.Poll();
        if (step()) return true;
    }
    return false;
}

sfs::Message GuestLogin(const DevServer& server, const QString& deviceId, const QString& language) {
    const int randomKey = 7;
    // With the login key "k" and the device "a" this is "7ka". The 7 travels beside it as
    // "randomKey".
    const QString password = QString::number(randomKey) + server.Settings().loginKey + deviceId;
    SFSObject params{{"deviceUniqueId", deviceId}, {"randomKey", randomKey}, {"accountType", 1}};
    if (!language.isEmpty()) params.Put("language", language);
    return sfs::LoginRequest(deviceId, password, server.Settings().zone, params);
}

BareClient::BareClient(DevServer& server, QString deviceId) : server(server), deviceId(std::move(deviceId)) {
    // Made now, so that this login does not claim the account that is kept for the app.
    Self();
    client.OnAnyEvent().AddListener(this, [this](const BaseEvent& event) { events.push_back(event); });
}

bool BareClient::Connect() {
    // Events left from an earlier line would otherwise satisfy the waits on the new one.
    events.clear();
    client.Connect("127.0.0.1", server.Port());
    return TakeEvent(CONNECTION).Get<bool>("success");
}

void BareClient::SendLogin() {
    client.Send(GuestLogin(server, deviceId, language));
}

bool BareClient::SignIn() {
    if (!Connect()) return false;
    SendLogin();
    // A refusal or a lost line ends the wait early, not after the full ten seconds. Has removes
    // nothing, so a test can still take the event that decided it.
    WaitUntil([this] { return Has(BUDDY_LIST_INIT) || Has(LOGIN_ERROR) || Has(CONNECTION_LOST); });
    return Has(BUDDY_LIST_INIT);
}

void BareClient::Send(const QString& cmd, const SFSObject& params) {
    client.Send(sfs::ExtensionRequest(cmd, params, client.LastJoinedRoom()));
}

bool BareClient::WaitUntil(const std::function<bool()>& isDone) {
    return RunUntil(server, [&] {
        client.ProcessEvents();
        return isDone();
    });
}

bool BareClient::Has(const QString& name) const {
    return std::ranges::find(events, name, NameOf) != events.end();
}

BaseEvent BareClient::TakeEvent(const QString& name) {
    if (!WaitUntil([&] { return Has(name); })) throw Error(deviceId + " waited in vain for " + name);
    const auto found = std::ranges::find(events, name, NameOf);
    // Copied first, because the erase destroys the element that `found` points to.
    const BaseEvent event = *found;
    events.erase(found);
    return event;
}

}  // namespace tessel::devserver
