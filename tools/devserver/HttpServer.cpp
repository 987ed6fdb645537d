/*
 * Listens on loopback, records each complete request and answers it from the routes. Whenever
 * bytes arrive, the connection tries to parse all that has gathered; a complete request goes to
 * Serve, which notes it and then either holds the socket unanswered or writes what Answer gives
 * and hangs up. The faults are read for each request, so a change applies from the next one. Close
 * keeps the listener object and the routes, which is what lets Reopen carry on.
 */
#include "devserver/HttpServer.h"

#include <QDir>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>

#include "devserver/Faults.h"
#include "platform/system/Error.h"
#include "platform/system/Log.h"

namespace tessel::devserver {
namespace {

constexpr qsizetype maxRequestBytes = 16 * 1024 * 1024;

/// Nothing while the request is incomplete.
std::optional<WebRequest> ParseRequest(const QByteArray& bytes) {
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0) return std::nullopt;
    // Keeps the line break after the last header, so the split ends in an empty line, which has no
    // colon and is passed over. The carriage return left on each header goes with trimmed().
    QByteArrayList lines = bytes.first(headEnd + 2).split('\n');
    const QByteArrayList start = lines.takeFirst().split(' ');
    const QUrl url = QUrl::fromEncoded("http://host" + start.value(1));

    WebRequest request{start.value(0), QDir::cleanPath(url.path()), QUrlQuery(url)};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) request.headers[line.first(colon).toLower()] = line.sliced(colon + 1).trimmed();
    }
    request.body = bytes.sliced(headEnd + 4);
    // Without a Content-Length the value converts to 0, so such a request is complete as soon as
    // its head is.
    if (request.body.size() < request.headers.value("content-length").toLongLong()) return std::nullopt;
    return request;
}

}  // namespace

std::unique_ptr<QTcpServer> Listen(quint16 port) {
    auto listener = std::make_unique<QTcpServer>();
    if (!listener->listen(QHostAddress::LocalHost, port)) {
        throw Error(QString("Cannot listen on port %1: %2").arg(port).arg(listener->errorString()));
    }
    return listener;
}

WebAnswer WebAnswer::Json(const QJsonObject& json) {
    return {200, QJsonDocument(json).toJson(QJsonDocument::Compact), "application/json"};
}

HttpServer::HttpServer(quint16 wantedPort, const Faults& faults) : faults(faults), listener(Listen(wantedPort)) {
    port = listener->serverPort();
    QObject::connect(listener.get(), &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = listener->nextPendingConnection()) Accept(socket);
    });
}

HttpServer::~HttpServer() = default;

void HttpServer::Close() {
    listener->close();
    for (const QPointer<QTcpSocket>& socket : std::exchange(held, {})) {
        if (socket) socket->abort();
    }
}

void HttpServer::Reopen() {
    if (listener->isListening()) return;
    if (!listener->listen(QHostAddress::LocalHost, port)) {
        throw Error(QString("Cannot listen on port %1 again: %2").arg(port).arg(listener->errorString()));
    }
}

void HttpServer::Route(const QByteArray& method, const QString& pathPrefix, Handler handler) {
    routes.push_back({method, pathPrefix, std::move(handler)});
}

// A client that gave up no longer counts: its socket is disconnected, or already deleted, and then
// the QPointer is null.
int HttpServer::HeldRequests() const {
    return int(std::ranges::count_if(
        held, [](const QTcpSocket* socket) { return socket && socket->state() == QTcpSocket::ConnectedState; }));
}

void HttpServer::Accept(QTcpSocket* socket) {
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
        if (socket->bytesAvailable() > maxRequestBytes) return socket->abort();
        // Peeks, so an incomplete request stays in the socket's buffer and is parsed again from
        // its start when more bytes arrive.
        const std::optional<WebRequest> request = ParseRequest(socket->peek(socket->bytesAvailable()));
        if (!request) return;
        socket->skip(socket->bytesAvailable());
        Serve(socket, *request);
    });
}

void HttpServer::Serve(QTcpSocket* socket, const WebRequest& request) {
    received.push_back(request);
    if (std::ranges::any_of(faults.heldHttpPaths,
                            [&](const QString& prefix) { return request.path.startsWith(prefix); })) {
        held.emplace_back(socket);
        return;
    }
    // Stands when the handler throws inside the guard, since the assignment then never happens.
    WebAnswer answer{500};
    Log::Guard([&] { answer = Answer(request); });
    socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\nContent-Type: " + answer.contentType +
                  "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n");
    if (request.method != "HEAD") socket->write(answer.body);
    socket->flush();
    // Qt still sends what is buffered before it closes, so the answer is not cut short.
    socket->disconnectFromHost();
}

WebAnswer HttpServer::Answer(const WebRequest& request) const {
    // An injected error beats every route. The map runs in key order and the first matching prefix
    // wins: with "/a" and "/a/b" both set, "/a/b/c" gets the status of "/a", unlike the routes
    // below.
    for (const auto& [prefix, status] : faults.httpErrors.toStdMap()) {
        if (request.path.startsWith(prefix)) return {status};
    }
    const Entry* best = nullptr;
    for (const Entry& route : routes) {
        const bool matches = route.method == request.method && request.path.startsWith(route.pathPrefix);
        if (matches && (!best || route.pathPrefix.size() >= best->pathPrefix.size())) best = &route;
    }
    return best ? best->handler(request) : WebAnswer{404};
}

}  // namespace tessel::devserver
