#pragma once

#include <QTcpSocket>

#include "platform/sfs/Frames.h"
#include "platform/sfs/Protocol.h"

namespace tessel::devserver {

class Account;
class DevServer;
struct Refusal;

/// One TCP connection. It speaks the protocol's own requests and hands the game's commands to the server.
class Session {
public:
    Session(DevServer& server, QTcpSocket* socket);
    ~Session();

    void Send(sfs::Action action, const SFSObject& data = {});
    void Refuse(sfs::Action action, const Refusal& refusal);
    void SendBytes(const QByteArray& bytes);

    /// Hangs up. The account is signed out in the next Poll, so that this is safe in the middle of a broadcast.
    void Close();
    bool IsClosed() const;
    void SignOut();

private:
    void Read();
    void Handle(const sfs::Message& message);
    void OnHandshake();
    void OnLogin(const SFSObject& data);
    std::optional<Refusal> CheckLogin(const SFSObject& data) const;
    void OnRequest(const sfs::Message& message);
    void CountMessage();
    void NoteSent(sfs::Action action, const SFSObject& data);

    DevServer& server;
    std::unique_ptr<QTcpSocket> socket;
    sfs::FrameDecoder decoder;
    QString token;
    Account* account = nullptr;
};

}  // namespace tessel::devserver
