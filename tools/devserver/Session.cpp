/*
 * Takes one connection from handshake through login to the game's commands. Read feeds the decoder
 * and passes each whole message to Handle, which records it, applies the faults and lets through
 * what the state allows: a handshake at any time, a login once there is a token, the rest once
 * there is an account. Answers leave through Send, which also records them and counts them towards
 * the faults that cut the connection.
 */
#include "devserver/Session.h"

#include <QCryptographicHash>

#include "devserver/DevServer.h"
#include "platform/sfs/Codec.h"
#include "platform/system/Log.h"

namespace tessel::devserver {
namespace {

using sfs::Action;

constexpr int unknownZone = 1;
constexpr int wrongPassword = 3;

/// The name under which a request is recorded.
QString CommandOf(const sfs::Message& message) {
    switch (message.action) {
        case Action::CallExtension: return message.parameters.Require<QString>("c");
        case Action::Handshake: return "@handshake";
        case Action::Login: return "@login";
        case Action::Logout: return "@logout";
        case Action::LeaveRoom: return "@leaveRoom";
        case Action::GenericMessage: return "@publicMessage";
        case Action::PingPong: return "@ping";
        default: return "@unknown";
    }
}

}  // namespace

Session::Session(DevServer& server, QTcpSocket* socket) : server(server), socket(socket) {
    // The unique_ptr owns the socket from here on; a parent that was destroyed first would delete
    // it as well.
    socket->setParent(nullptr);
    socket->setSocketOption(QTcpSocket::LowDelayOption, true);
    QObject::connect(socket, &QTcpSocket::readyRead, [this] { Read(); });
}

Session::~Session() = default;

void Session::Send(Action action, const SFSObject& data) {
    if (IsClosed() || server.faults.staySilent) return;
    const auto controller = action == Action::CallExtension ? sfs::Controller::Extension : sfs::Controller::System;
    SendBytes(sfs::EncodeFrame({controller, action, data}));
    CountMessage();
    NoteSent(action, data);
}

void Session::Refuse(Action action, const Refusal& refusal) {
    Send(action, {{"ec", short(refusal.code)}, {"ep", refusal.parameters}});
}

void Session::SendBytes(const QByteArray& bytes) {
    if (IsClosed()) return;
    socket->write(bytes);
    socket->flush();
}

void Session::Close() {
    socket->disconnectFromHost();
}

bool Session::IsClosed() const {
    return socket->state() != QTcpSocket::ConnectedState;
}

void Session::SignOut() {
    // Cleared before the call, so a second SignOut does nothing and the account is told once.
    if (account) std::exchange(account, nullptr)->OnSignedOut();
}

void Session::CountMessage() {
    // Both directions count, since Read calls this too. A limit of 3 goes to 2, 1 and 0, and the
    // third message hangs up. The limit is then removed, so that it cuts one connection and not
    // the next ones as well.
    std::optional<int>& remaining = server.faults.dropAfterMessages;
    if (!remaining || --*remaining > 0) return;
    remaining.reset();
    Close();
}

void Session::NoteSent(Action action, const SFSObject& data) {
    // Pongs come and go with the clock, so leaving them out lets two runs of one journey count alike.
    if (action == Action::PingPong) return;
    const bool isExtension = action == Action::CallExtension;
    server.sent.push_back({account, isExtension ? data.Get<QString>("c") : "@" + QString::number(int(action)), data});
    std::optional<int>& remaining = server.faults.dropAfterSent;
    if (!remaining || --*remaining > 0) return;
    remaining.reset();
    Close();
}

void Session::Read() {
    decoder.Feed(socket->readAll());
    // The outer guard is for a frame that cannot be decoded, after which the connection is closed.
    // The inner one is for a failing handler, which costs only that message. Once the session is
    // closed, frames still in the decoder are left unread.
    const bool isSound = Log::Guard([this] {
        while (const std::optional<sfs::Message> message = IsClosed() ? std::nullopt : decoder.Next()) {
            // Comes before Handle: a message that uses up the limit is still recorded there, but
            // finds the connection closed and gets no answer.
            CountMessage();
            Log::Guard([&] { Handle(*message); });
        }
    });
    if (!isSound) Close();
}

void Session::Handle(const sfs::Message& message) {
    const SFSObject& data = message.parameters;
    const bool isExtension = message.action == Action::CallExtension;
    const QString cmd = CommandOf(message);
    const SFSObject params = isExtension ? data.Get<SFSObject>("p") : data;
    // Recorded ahead of the fault checks, so commands that are ignored or left unanswered show up
    // too.
    server.received.push_back({account, cmd, params, data.Find<int>("r").value_or(sfs::noRoom)});
    if (IsClosed() || server.faults.staySilent || server.faults.ignoredCommands.contains(cmd)) return;

    if (message.action == Action::Handshake) {
        OnHandshake();
    } else if (!account) {
        if (message.action == Action::Login && !token.isEmpty()) OnLogin(data);
    } else if (isExtension) {
        server.RunCommand(*account, cmd, params);
    } else {
        OnRequest(message);
    }
}

void Session::OnHandshake() {
    // A token that is not empty is also the mark that the handshake has taken place, which Handle
    // asks for before a login. It travels in base 16: 255 would be "ff".
    token = QString::number(server.random.Int(1, std::numeric_limits<int>::max()), 16);
    Send(Action::Handshake, {{"tk", token}, {"ct", sfs::defaultCompressionThreshold}, {"ms", sfs::Limits::frameBytes}});
}

std::optional<Refusal> Session::CheckLogin(const SFSObject& data) const {
    if (server.faults.refuseLogin) return server.faults.refuseLogin;
    if (data.Get<QString>("zn") != server.Settings().zone) return Refusal{unknownZone, {data.Get<QString>("zn")}};

    const SFSObject params = data.Get<SFSObject>("p");
    const QString password = QString::number(params.Get<int>("randomKey")) + server.Settings().loginKey +
                             params.Get<QString>("deviceUniqueId");
    // The client must hash the same pieces in the same order, with the token in front. toHex gives
    // lower case, and the comparison is exact.
    const QString digest = QCryptographicHash::hash((token + password).toUtf8(), QCryptographicHash::Md5).toHex();
    if (data.Get<QString>("pw") != digest) return Refusal{wrongPassword, {data.Get<QString>("un")}};
    return std::nullopt;
}

void Session::OnLogin(const SFSObject& data) {
    if (const std::optional<Refusal> refusal = CheckLogin(data)) return Refuse(Action::Login, *refusal);

    Login login{data.Get<SFSObject>("p")};
    const std::optional<SFSObject> google = login.params.Find<SFSObject>("gpgsDetails");
    Account& claimed = server.AccountOfLogin(data.Get<QString>("un"),
                                             google ? google->Find<QString>("displayName").value_or("") : QString());
    // Features can still refuse here or fill login.answer, before the account is bound to this
    // connection.
    server.Tell(&Feature::OnLogin, claimed, login);
    if (login.refusal) return Refuse(Action::Login, *login.refusal);
    claimed.language = login.params.Find<QString>("language").value_or(claimed.language);

    if (Session* elsewhere = claimed.session) {
        claimed.Disconnect(sfs::DisconnectionCode::Kick);
        // Parts the old session from the account at once, so its later hang-up finds no account
        // and cannot sign out the new login.
        elsewhere->SignOut();
    }
    account = &claimed;
    SFSObject answer{
        {"id", account->DbId()}, {"un", account->UserName()}, {"zn", server.Settings().zone}, {"pi", short(0)}};
    if (login.answer.Size() > 0) answer.Put("p", login.answer);
    answer.Put("rl", server.RoomsOfGroup(lobbyGroup));
    Send(Action::Login, answer);
    // Comes last, so that whatever this sends reaches the client after the login answer.
    account->OnSignedIn(*this);
}

void Session::OnRequest(const sfs::Message& message) {
    if (message.action == Action::PingPong) {
        if (!server.faults.ignorePings) Send(Action::PingPong);
    } else if (message.action == Action::LeaveRoom) {
        account->LeaveRoom();
    } else if (message.action == Action::GenericMessage) {
        ChatLine line{message.parameters.Get<QString>("m"), message.parameters.Find<SFSObject>("p")};
        server.Tell(&Feature::OnPublicMessage, *account, line);
        if (account->CurrentRoom() && !line.isDropped) account->CurrentRoom()->Say(*account, line.text, line.data);
    } else if (message.action == Action::Logout) {
        // The connection stays open and the token is kept, so the client can log in again without
        // a new handshake.
        SignOut();
        Send(Action::Logout, {{"zn", server.Settings().zone}});
    }
}

}  // namespace tessel::devserver
