#pragma once

#include <deque>
#include <map>

#include "devserver/Account.h"
#include "devserver/Feature.h"
#include "devserver/HttpServer.h"
#include "devserver/Room.h"
#include "platform/system/Error.h"
#include "platform/system/Random.h"

namespace tessel::devserver {

struct Options {
    /// 0 picks a free port.
    quint16 port = 0;
    quint16 httpPort = 0;
    QString loginKey;
    QString zone = "tessel";
    quint64 seed = 1;
};

/// Something that a client sent. The protocol's own requests are named "@handshake", "@login", "@logout", "@ping",
/// "@leaveRoom" and "@publicMessage".
struct ReceivedCommand {
    /// Null before the login.
    Account* sender = nullptr;
    QString cmd;
    SFSObject params;
    int roomId = sfs::noRoom;
};

/// Something that the server sent: an extension response by its command, any other message as "@" and its action.
struct SentMessage {
    /// Null before the login.
    Account* receiver = nullptr;
    QString name;
    /// Its parameters; those of an extension response hold "c", the command, and "p".
    SFSObject data;
};

/// The local peer for development and tests. Its sockets work in Qt's event loop; its timers fire in Poll.
class DevServer {
public:
    using Handler = std::function<void(Account& sender, const SFSObject& params)>;

    /// Listens at once. Throws when a port is taken or a fixture is damaged.
    explicit DevServer(Options options = {});
    ~DevServer();

    const Options& Settings() const { return options; }
    quint16 Port() const;
    quint16 HttpPort() const { return http.Port(); }
    /// "http://127.0.0.1:<port>", without a closing slash.
    QString HttpUrl() const;
    QString PictureUrl(const QString& name) const { return HttpUrl() + "/pictures/" + name; }

    /// Fires the timers that are due and signs out those whose line is gone.
    void Poll();
    /// Runs `callback` after `seconds` of the real clock, unless `owner` is gone by then.
    void After(double seconds, Lifeline owner, Callback callback);

    Faults faults;
    /// Every fixture file, merged. Changes show at the next sign-in.
    SFSObject fixtures;
    Random random;
    /// Merges JSON in the fixtures' notation into `fixtures`; its section "leaveOut" then drops entries (`LeaveOut`).
    void Seed(const char* json);

    /// Every handler of a command runs, so each area may take its own cases of a shared one.
    void OnCommand(const QString& cmd, Handler handler);
    template <class Owner>
    void OnCommand(const QString& cmd, Owner* owner, void (Owner::*method)(Account&, const SFSObject&)) {
        OnCommand(cmd, std::bind_front(method, owner));
    }
    /// For a test that scripts the answer itself.
    void ReplaceCommand(const QString& cmd, Handler handler);
    /// Handles a command as if `sender` had sent it, which is also how a bot acts.
    void RunCommand(Account& sender, const QString& cmd, const SFSObject& params = {});
    void OnHttp(const QByteArray& method, const QString& pathPrefix, HttpServer::Handler handler);

    template <class T>
    T& Get() {
        for (const auto& feature : features) {
            if (T* wanted = dynamic_cast<T*>(feature.get())) return *wanted;
        }
        throw Error("The feature is not registered");
    }

    /// The account that the first unknown login gets, which in a test is the app's. It can be set up beforehand.
    Account& Player();
    /// The account of a login name (a guest's is the device id), created when it is new.
    Account& AccountFor(const QString& loginName);
    /// Null when that login name leads nowhere yet.
    Account* FindLogin(const QString& loginName) const;
    /// From now on that login name leads to `account`.
    void LinkLogin(const QString& loginName, Account& account) { logins[loginName] = &account; }
    /// An online account that nobody signs in to, with the usual variables under the given ones.
    Account& AddBot(const QString& name, const SFSObject& variables = {});
    Account* FindAccount(int dbId);
    std::deque<Account>& Accounts() { return accounts; }
    void DropAllLines();
    /// Goes down as a stopped process does: both ports close and every line drops. What it knows stays, so a player
    /// who comes back finds the table that the server kept.
    void GoDown();
    /// Listens on the same ports again. Throws when one is taken meanwhile.
    void ComeBack();
    bool IsDown() const;

    Room& CreateRoom(RoomOptions roomOptions = {});
    Room* FindRoom(int id);
    /// The rooms of a group as they travel, as a login or a subscription lists them.
    SFSArray RoomsOfGroup(const QString& group) const;
    /// Sends the members back to the lobby. The room is freed in the next Poll.
    void RemoveRoom(Room& room);

    const std::vector<ReceivedCommand>& Received() const { return received; }
    /// The parameters of each such command, oldest first.
    std::vector<SFSObject> Received(const QString& cmd) const;
    std::vector<WebRequest> ReceivedHttp(const QString& pathPrefix = {}) const;
    /// Every message sent, but the answers to pings, oldest first.
    const std::vector<SentMessage>& Sent() const { return sent; }
    /// Requests that `faults.heldHttpPaths` leaves unanswered and whose client still waits.
    int HeldHttpRequests() const { return http.HeldRequests(); }

private:
    friend class Account;
    friend class Room;
    friend class Session;

    /// Runs one hook of every feature.
    template <class Hook, class... Arguments>
    void Tell(Hook hook, Arguments&... arguments) {
        for (const auto& feature : features) std::invoke(hook, *feature, arguments...);
    }

    void Accept();
    void RunDueTimers();
    /// A new login with a profile name, as a sign-in provider gives it, names a new account so.
    Account& AccountOfLogin(const QString& loginName, const QString& profileName = {});
    Account& NewAccount(const QString& name, const SFSObject& variables);
    Account& NewPlayer();

    Options options;
    quint16 port = 0;
    HttpServer http;
    std::unique_ptr<QTcpServer> listener;
    std::deque<Account> accounts;
    std::map<QString, Account*> logins;
    Account* player = nullptr;
    bool isPlayerClaimed = false;
    std::map<int, std::unique_ptr<Room>> rooms;
    std::vector<std::unique_ptr<Room>> removedRooms;
    int lastRoomId = 100;
    std::vector<std::unique_ptr<Session>> sessions;
    std::map<QString, std::vector<Handler>> handlers;
    std::multimap<qint64, Callback> timers;
    std::vector<ReceivedCommand> received;
    std::vector<SentMessage> sent;
    std::vector<std::unique_ptr<Feature>> features;
};

}  // namespace tessel::devserver
