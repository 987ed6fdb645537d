/*
 * Runs the server's side of the game in one process: it turns connections into sessions, and keeps
 * the accounts, rooms, command handlers and timers that sessions and features share. Connections
 * arrive through Qt's event loop, but closed sessions, removed rooms and due timers wait for Poll,
 * so the owner must call it again and again. Accounts are only ever appended here, so references
 * to them stay good and an id gives the position. Going down closes ports and lines but keeps all
 * of that state.
 */
#include "devserver/DevServer.h"

#include <QTcpServer>

#include "devserver/Fixtures.h"
#include "devserver/Session.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"

namespace tessel::devserver {
namespace {

constexpr int firstDbId = 1001;

QString GuestName(int dbId) {
    return QString("Misafir %1").arg(dbId);
}

}  // namespace

// A static inside the function exists from its first use. The RegisterFeature constants of several
// .cpp files fill the list before `main` in no set order, so a plain global might not be
// constructed yet.
std::vector<FeatureFactory>& FeatureFactories() {
    static std::vector<FeatureFactory> factories;
    return factories;
}

DevServer::DevServer(Options settings)
    : random(settings.seed),
      options(std::move(settings)),
      http(options.httpPort, faults),
      listener(Listen(options.port)) {
    port = listener->serverPort();
    // Needs the HTTP port, which is known by now, for the addresses inside the fixtures. The
    // features come after it and may read the fixtures in their constructors.
    fixtures = LoadFixtures(HttpUrl());
    QObject::connect(listener.get(), &QTcpServer::newConnection, [this] { Accept(); });
    for (const FeatureFactory make : FeatureFactories()) features.push_back(make(*this));
    Tell(&Feature::OnStarted);
}

// Defaulted here, where Session is a complete type. Members go in reverse order of declaration, so
// the features are destroyed first, while accounts, rooms and sessions still exist.
DevServer::~DevServer() = default;

quint16 DevServer::Port() const {
    return port;
}

QString DevServer::HttpUrl() const {
    return QString("http://127.0.0.1:%1").arg(HttpPort());
}

void DevServer::Accept() {
    while (QTcpSocket* socket = listener->nextPendingConnection()) {
        sessions.push_back(std::make_unique<Session>(*this, socket));
        if (faults.refuseConnections) sessions.back()->Close();
    }
}

void DevServer::Poll() {
    const auto isOpen = [](const auto& session) { return !session->IsClosed(); };
    // The search starts afresh each time, since the erase invalidates iterators. The session is
    // still in the list while it signs out, and is destroyed only afterwards.
    for (auto closed = std::ranges::find_if_not(sessions, isOpen); closed != sessions.end();
         closed = std::ranges::find_if_not(sessions, isOpen)) {
        Log::Guard([&] { (*closed)->SignOut(); });
        sessions.erase(closed);
    }
    // Frees rooms removed since the last Poll, including those that the sign-outs above removed.
    // It comes before the timers, so a room that a timer removes lives until the next Poll.
    removedRooms.clear();
    RunDueTimers();
}

void DevServer::After(double seconds, Lifeline owner, Callback callback) {
    // At least a millisecond, so that a timer which sets itself again cannot hold up Poll.
    const qint64 delayMs = std::max<qint64>(1, qRound64(seconds * 1000));
    timers.emplace(Clock::RealMs() + delayMs, Guarded(std::move(owner), std::move(callback)));
}

void DevServer::RunDueTimers() {
    // Read once, so that timers set by the callbacks below wait for a later Poll. Each entry
    // leaves the map before it runs, which lets its callback add timers freely; those due in the
    // same millisecond run in the order they were set.
    const qint64 now = Clock::RealMs();
    while (!timers.empty() && timers.begin()->first <= now) Log::Guard(timers.extract(timers.begin()).mapped());
}

void DevServer::Seed(const char* json) {
    SFSObject seed = FromJson(QByteArray(json).replace("{http}", HttpUrl().toUtf8()).constData());
    const auto leftOut = seed.Find<SFSObject>("leaveOut");
    // Taken out before the merge, or it would become a fixture itself. It is applied after the
    // merge, so {"leaveOut": {"items": [3]}} also drops an entry with id 3 that this same seed
    // adds to "items".
    seed.Remove("leaveOut");
    Merge(fixtures, seed);
    if (leftOut) LeaveOut(fixtures, *leftOut);
}

void DevServer::OnCommand(const QString& cmd, Handler handler) {
    handlers[cmd].push_back(std::move(handler));
}

void DevServer::ReplaceCommand(const QString& cmd, Handler handler) {
    handlers[cmd] = {std::move(handler)};
}

void DevServer::RunCommand(Account& sender, const QString& cmd, const SFSObject& params) {
    // Walks a copy, because a handler may add or replace handlers of the same command. A command
    // without handlers does nothing.
    for (const Handler& handler : std::vector(handlers[cmd])) handler(sender, params);
}

void DevServer::OnHttp(const QByteArray& method, const QString& pathPrefix, HttpServer::Handler handler) {
    http.Route(method, pathPrefix, std::move(handler));
}

Account& DevServer::Player() {
    if (!player) player = &NewPlayer();
    return *player;
}

Account& DevServer::AccountFor(const QString& loginName) {
    if (!logins.contains(loginName)) LinkLogin(loginName, NewPlayer());
    return *logins[loginName];
}

Account& DevServer::AccountOfLogin(const QString& loginName, const QString& profileName) {
    const bool isNewLogin = !logins.contains(loginName);
    // The claim is tested only for a new login, so known ones never use it up. On a server without
    // other accounts, the first unknown login gets 1001 and the next one 1002.
    if (isNewLogin && !std::exchange(isPlayerClaimed, true)) LinkLogin(loginName, Player());
    Account& account = AccountFor(loginName);
    // A hall names an account that a sign-in provider brings after the provider's profile; a name that a test gave
    // the account stays.
    if (isNewLogin && !profileName.isEmpty() && account.DisplayName() == GuestName(account.DbId())) {
        account.SetVariables({{"name", profileName}});
    }
    return account;
}

// Unlike a player, a bot gets neither the fixtures' "player" variables nor OnAccountCreated. It
// has no session to bring it online, so that is set here.
Account& DevServer::AddBot(const QString& name, const SFSObject& variables) {
    Account& bot = NewAccount(name, variables);
    bot.SetOnline(true);
    return bot;
}

Account& DevServer::NewPlayer() {
    // What sets a signed-in player apart from the hall's other people, in place of the shared variables.
    Account& account = NewAccount(GuestName(firstDbId + int(accounts.size())), fixtures.Get<SFSObject>("player"));
    Tell(&Feature::OnAccountCreated, account);
    return account;
}

Account& DevServer::NewAccount(const QString& name, const SFSObject& variables) {
    // The third account gets 1001 + 2 = 1003. FindAccount reverses this, so erasing an account
    // would make later ids lead to the wrong one.
    const int dbId = firstDbId + int(accounts.size());
    SFSObject all{{"dbId", dbId}, {"name", name}, {"profilePhoto", PictureUrl(QString("player-%1").arg(dbId))}};
    Merge(all, fixtures.Get<SFSObject>("variables"));
    // The given variables come last and replace whole values, whereas the shared ones above are
    // merged in.
    for (const auto& [key, value] : variables) all.Put(key, value);
    return accounts.emplace_back(*this, dbId, all);
}

Account* DevServer::FindLogin(const QString& loginName) const {
    const auto found = logins.find(loginName);
    return found != logins.end() ? found->second : nullptr;
}

Account* DevServer::FindAccount(int dbId) {
    // Widened before the subtraction, so that no id, however negative, can overflow.
    const qint64 index = qint64(dbId) - firstDbId;
    return index >= 0 && index < std::ssize(accounts) ? &accounts[index] : nullptr;
}

void DevServer::DropAllLines() {
    for (const auto& session : sessions) session->Close();
}

void DevServer::GoDown() {
    listener->close();
    http.Close();
    DropAllLines();
}

bool DevServer::IsDown() const {
    return !listener->isListening();
}

void DevServer::ComeBack() {
    http.Reopen();
    if (listener->isListening()) return;
    // Uses the port that was really opened, not the option, which may be 0 and would then pick
    // another.
    if (!listener->listen(QHostAddress::LocalHost, port)) {
        throw Error(QString("Cannot listen on port %1 again: %2").arg(port).arg(listener->errorString()));
    }
}

Room& DevServer::CreateRoom(RoomOptions roomOptions) {
    const int id = ++lastRoomId;
    return *(rooms[id] = std::make_unique<Room>(*this, id, std::move(roomOptions)));
}

Room* DevServer::FindRoom(int id) {
    const auto found = rooms.find(id);
    return found == rooms.end() ? nullptr : found->second.get();
}

SFSArray DevServer::RoomsOfGroup(const QString& group) const {
    SFSArray list;
    for (const auto& [id, room] : rooms) {
        if (room->Group() == group) list.Add(room->Describe());
    }
    return list;
}

void DevServer::RemoveRoom(Room& room) {
    // Out of the map first, so FindRoom no longer finds the room and a second call, such as one
    // made while the members leave, returns at once. `removedRooms` keeps it alive for callers
    // that still hold a reference.
    auto entry = rooms.extract(room.Id());
    if (!entry) return;
    removedRooms.push_back(std::move(entry.mapped()));
    while (!room.Members().empty()) room.Members().back()->LeaveRoom();
}

std::vector<SFSObject> DevServer::Received(const QString& cmd) const {
    std::vector<SFSObject> found;
    for (const ReceivedCommand& command : received) {
        if (command.cmd == cmd) found.push_back(command.params);
    }
    return found;
}

std::vector<WebRequest> DevServer::ReceivedHttp(const QString& pathPrefix) const {
    std::vector<WebRequest> found = http.Received();
    std::erase_if(found, [&](const WebRequest& request) { return !request.path.startsWith(pathPrefix); });
    return found;
}

}  // namespace tessel::devserver
