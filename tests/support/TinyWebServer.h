/*
 * Serves HTTP on loopback from within the test's own thread: a new connection hooks up its socket,
 * and arriving data leads to Serve. Nothing is answered unless the Qt event loop runs.
 */
#pragma once

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

namespace tessel {

/// Gives every request the same answer, and keeps what it was sent.
class TinyWebServer {
public:
    /// 0 stays silent.
    int status = 200;
    // Goes out as it stands before Content-Length, so each header needs its own closing "\r\n".
    QByteArray extraHeaders;
    QByteArray answer;
    QList<QByteArray> heads;
    QList<QByteArray> bodies;

    /// Any address of loopback, so that a test can stand for a second host.
    explicit TinyWebServer(const QHostAddress& address = QHostAddress::LocalHost) {
        // Without a port given, the system picks a free one, which Url reads back.
        server.listen(address);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(*socket); });
        });
    }

    QString Url() const {
        return QString("http://%1:%2/").arg(server.serverAddress().toString()).arg(server.serverPort());
    }

private:
    void Serve(QTcpSocket& socket) {
        // Peeking leaves a partial request in the socket, to be looked at again whole when more
        // arrives. Without a Content-Length the length is 0; with the head's end at 100 and a
        // length of 20, it waits for 124 bytes.
        const QByteArray request = socket.peek(socket.bytesAvailable());
        const qsizetype headEnd = request.indexOf("\r\n\r\n");
        const int length = QRegularExpression("(?i)content-length: (\\d+)").match(request).captured(1).toInt();
        if (headEnd < 0 || request.size() < headEnd + 4 + length) return;
        heads.append(socket.read(headEnd + 4));
        bodies.append(socket.readAll());
        if (status == 0) return;
        socket.write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n" + extraHeaders +
                     "Content-Length: " + QByteArray::number(answer.size()) + "\r\n\r\n" + answer);
        // Closes only once the pending answer is written.
        socket.disconnectFromHost();
    }

    QTcpServer server;
};

}  // namespace tessel
