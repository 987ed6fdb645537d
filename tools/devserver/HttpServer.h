#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QUrlQuery>
#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace tessel::devserver {

struct Faults;

struct WebRequest {
    QByteArray method;
    QString path;
    QUrlQuery query;
    /// By lower-case name.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

struct WebAnswer {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/plain";

    static WebAnswer Json(const QJsonObject& json);
};

/// Just enough HTTP: one request for each connection, on loopback.
class HttpServer {
public:
    using Handler = std::function<WebAnswer(const WebRequest&)>;

    /// Throws when the port is taken.
    HttpServer(quint16 port, const Faults& faults);
    ~HttpServer();

    quint16 Port() const { return port; }
    /// Closes the port and hangs up on every held request, as a stopped process does.
    void Close();
    /// Listens on the same port again. Throws when it is taken meanwhile.
    void Reopen();
    /// The longest matching prefix answers; of equal ones, the latest.
    void Route(const QByteArray& method, const QString& pathPrefix, Handler handler);
    const std::vector<WebRequest>& Received() const { return received; }
    int HeldRequests() const;

private:
    struct Entry {
        QByteArray method;
        QString pathPrefix;
        Handler handler;
    };

    void Accept(QTcpSocket* socket);
    void Serve(QTcpSocket* socket, const WebRequest& request);
    WebAnswer Answer(const WebRequest& request) const;

    const Faults& faults;
    quint16 port = 0;
    std::vector<Entry> routes;
    std::vector<WebRequest> received;
    std::vector<QPointer<QTcpSocket>> held;
    std::unique_ptr<QTcpServer> listener;
};

/// Listens on loopback only. Throws when the port is taken; 0 picks a free one.
std::unique_ptr<QTcpServer> Listen(quint16 port);

}  // namespace tessel::devserver
