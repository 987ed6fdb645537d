#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include "platform/sfs/Frames.h"
#include "platform/sfs/Protocol.h"

namespace tessel {

/// A game server that says only what a test makes it say, in any order: for what the development server would never
/// send. It takes one connection at a time.
class HostilePeer {
public:
    /// Whether a handshake is answered. A peer that does not answer may still send anything else.
    bool answersHandshake = true;

    HostilePeer() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            line.reset(server.nextPendingConnection());
            QObject::connect(line.get(), &QTcpSocket::readyRead, line.get(), [this] { Read(); });
        });
    }

    /// Seven lists of 32,767 nulls: some 360 bytes on the line, and nearly as many values as one message may hold.
    static SFSObject Bomb() {
        SFSObject bomb;
        for (int list = 0; list < 7; ++list)
            bomb.Put(QString("nulls%1").arg(list), SFSArray(QList<sfs::SFSValue>(32'767)));
        return bomb;
    }

    quint16 Port() const { return server.serverPort(); }
    const std::vector<sfs::Message>& Received() const { return received; }

    void Send(sfs::Controller controller, sfs::Action action, const SFSObject& data = {}) {
        SendBytes(sfs::EncodeFrame({controller, action, data}));
    }
    void Push(const QString& cmd, const SFSObject& params = {}) {
        Send(sfs::Controller::Extension, sfs::Action::CallExtension,
             {{sfs::Key::command, cmd}, {sfs::Key::parameters, params}});
    }
    void SendBytes(const QByteArray& bytes) {
        line->write(bytes);
        line->flush();
    }
    void AnswerHandshake() {
        Send(sfs::Controller::System, sfs::Action::Handshake, {{sfs::Key::sessionToken, "token"}});
    }

private:
    void Read() {
        decoder.Feed(line->readAll());
        while (const std::optional<sfs::Message> message = decoder.Next()) {
            received.push_back(*message);
            if (message->action == sfs::Action::Handshake && answersHandshake) AnswerHandshake();
        }
    }

    QTcpServer server;
    std::unique_ptr<QTcpSocket> line;
    sfs::FrameDecoder decoder;
    std::vector<sfs::Message> received;
};

}  // namespace tessel
