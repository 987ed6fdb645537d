#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <memory>
#include <vector>

#include "platform/system/Callback.h"

class QNetworkReply;

namespace tessel {

class PendingWork;

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

/// One part of a multipart POST.
struct HttpFormSection {
    QString name;
    QByteArray data;
    QString fileName;
    QByteArray contentType;
};

struct HttpRequest {
    /// Only http and https are fetched.
    QUrl url;
    QByteArray method = "GET";
    HttpHeaders headers;
    QByteArray body;
    /// Sent in place of `body` when not empty.
    std::vector<HttpFormSection> form;
    /// For the whole transfer, on the real clock.
    qint64 timeoutMs = 15000;
    /// Only to the host that was asked, and never from https to http.
    bool followRedirects = true;
    /// A longer answer ends with the error "The answer is too large" as soon as that shows. Fit it to what is expected.
    qint64 maxBodyBytes = 1024 * 1024;
    /// Lets a redirect lead to another host, still never from https to http: a picture's address, such as a player's
    /// photo, often hands over to a content host. Never for a request that carries a token or whose answer the app
    /// acts on, since another host could hand over its own data under the name of the one asked.
    bool mayLeaveTheHost = false;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    /// "Timeout", "Aborted", "Redirected to another host" or the transport's own text. Empty on success, which a
    /// redirect not followed also is.
    QString error;
    bool isAborted = false;
    HttpHeaders headers;
    QByteArray body;

    bool IsSuccess() const { return error.isEmpty(); }
    QString Text() const { return QString::fromUtf8(body); }
    /// Empty when there is no such header. Case does not matter.
    QByteArray Header(const QByteArray& name) const;
};

/// A request under way. It runs on whether or not anybody keeps this handle.
class HttpTransfer : public Tracked {
public:
    using Done = std::function<void(const HttpResponse&)>;

    /// Starts the request. `done` runs once, in a later frame; wrap it in Guarded when it uses an object.
    static std::shared_ptr<HttpTransfer> Send(const HttpRequest& request, Done done = {});
    ~HttpTransfer();

    bool IsDone() const { return isDone; }
    const HttpResponse& Response() const { return response; }
    /// Ends a running transfer with the error "Aborted". `done` runs inside this call.
    void Abort();

private:
    HttpTransfer() = default;
    void Start(const HttpRequest& request);
    void Poll();
    void TakeBody();
    void RefuseTheBody();
    void CheckRedirect(const QUrl& target);
    void TakeAnswer();
    void Finish();
    void DropReply();

    Done done;
    HttpResponse response;
    QPointer<QNetworkReply> reply;
    QUrl asked;
    bool mayLeaveTheHost = false;
    std::unique_ptr<PendingWork> pending;
    qint64 deadlineMs = 0;
    qint64 bodyLimit = 0;
    bool isDone = false;
};

enum class NetworkReachability { NotReachable = 0, ViaCarrier = 1, ViaLocalNetwork = 2 };

namespace Http {

/// Whether a transfer that asked for `asked` and stands at `from` follows a redirect to `to`.
bool MayRedirect(const QUrl& asked, const QUrl& from, const QUrl& to, bool mayLeaveTheHost);

NetworkReachability Reachability();
/// Overrides what the system reports, for the rest of this run.
void SetReachability(NetworkReachability reachability);

}  // namespace Http
}  // namespace tessel
