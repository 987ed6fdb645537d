#include "platform/system/Http.h"

#include <algorithm>

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QTimer>

#include "platform/system/Clock.h"
#include "platform/system/Later.h"
#include "platform/system/Log.h"
#include "platform/system/PerRun.h"
#include "platform/system/Tasks.h"

namespace tessel {
namespace {

// A silent peer must not hold a virtual clock for ever, or its time-out would never come.
constexpr int longestHoldMs = 2000;
/// What the network may hand over at a time.
constexpr qint64 readPieceBytes = 64 * 1024;

PerRun<QNetworkAccessManager> network;
PerRun<std::optional<NetworkReachability>> reachabilityOverride;

QHttpMultiPart* ToMultiPart(const std::vector<HttpFormSection>& form) {
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const HttpFormSection& section : form) {
        QByteArray disposition = "form-data; name=\"" + QUrl::toPercentEncoding(section.name) + '"';
        if (!section.fileName.isEmpty())
            disposition += "; filename=\"" + QUrl::toPercentEncoding(section.fileName) + '"';
        QHttpPart part;
        part.setRawHeader("Content-Disposition", disposition);
        if (!section.contentType.isEmpty()) part.setRawHeader("Content-Type", section.contentType);
        part.setBody(section.data);
        multiPart->append(part);
    }
    return multiPart;
}

// Certificates are verified: that is Qt's default, and nothing here ignores its errors.
QNetworkReply* Dispatch(const HttpRequest& request) {
    QNetworkRequest outgoing(request.url);
    // Each redirect is checked before it is followed.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.followRedirects
                                                                        ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                                        : QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers) outgoing.setRawHeader(name, value);
    if (request.method == "GET") return network->get(outgoing);
    if (request.method == "HEAD") return network->head(outgoing);
    if (request.form.empty()) return network->sendCustomRequest(outgoing, request.method, request.body);

    QHttpMultiPart* multiPart = ToMultiPart(request.form);
    QNetworkReply* reply = network->sendCustomRequest(outgoing, request.method, multiPart);
    multiPart->setParent(reply);
    return reply;
}

}  // namespace

QByteArray HttpResponse::Header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    }
    return {};
}

std::shared_ptr<HttpTransfer> HttpTransfer::Send(const HttpRequest& request, Done done) {
    std::shared_ptr<HttpTransfer> transfer(new HttpTransfer);
    transfer->done = std::move(done);
    transfer->Start(request);
    Later::EachFrame(&*network, [transfer] {
        transfer->Poll();
        return !transfer->isDone;
    });
    return transfer;
}

HttpTransfer::~HttpTransfer() {
    DropReply();
}

void HttpTransfer::Start(const HttpRequest& request) {
    // Qt would as happily read "file:" and "qrc:" addresses that a server names.
    if (request.url.scheme() != "http" && request.url.scheme() != "https") {
        response.error = "Not a web address";
        return;
    }
    deadlineMs = Clock::RealMs() + request.timeoutMs;
    pending = std::make_unique<PendingWork>();
    reply = Dispatch(request);

    // The reply dies with this object, and these connections with the reply.
    const auto release = [this] { pending.reset(); };
    QObject::connect(reply, &QNetworkReply::finished, reply, release);
    QTimer::singleShot(longestHoldMs, reply, release);

    // The body is taken as it comes, so that no more than the cap and one piece is ever held, and a length that
    // promises more is refused before its body.
    bodyLimit = request.maxBodyBytes;
    reply->setReadBufferSize(readPieceBytes);
    // The length of an answer to HEAD is that of a body that does not come.
    if (request.method != "HEAD") {
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] {
            if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > bodyLimit) RefuseTheBody();
        });
    }
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { TakeBody(); });
    asked = request.url;
    mayLeaveTheHost = request.mayLeaveTheHost;
    QObject::connect(reply, &QNetworkReply::redirected, reply, [this](const QUrl& target) { CheckRedirect(target); });
}

void HttpTransfer::CheckRedirect(const QUrl& target) {
    const QUrl next = reply->url().resolved(target);
    if (Http::MayRedirect(asked, reply->url(), next, mayLeaveTheHost)) {
        Q_EMIT reply->redirectAllowed();
        return;
    }
    Log::Warning(QString("Refused a redirect from %1://%2 to %3://%4")
                     .arg(asked.scheme(), asked.host(), next.scheme(), next.host()));
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.error = "Redirected to another host";
    response.body.clear();
    pending.reset();
    reply->abort();
}

void HttpTransfer::TakeBody() {
    if (!response.error.isEmpty() || !reply->isOpen()) return;
    // Only what has come: a read of the whole allowance would reserve all of it for the body that it starts.
    response.body += reply->read(std::min(reply->bytesAvailable(), bodyLimit + 1 - response.body.size()));
    if (response.body.size() > bodyLimit) RefuseTheBody();
}

void HttpTransfer::RefuseTheBody() {
    response.error = "The answer is too large";
    response.body.clear();
    pending.reset();
    // The reply stays for Poll, which drops it; deleting it here would pull it from under its own signal.
    reply->abort();
}

void HttpTransfer::Poll() {
    if (isDone) return;
    if (reply && response.error.isEmpty()) {
        if (reply->isFinished()) {
            TakeAnswer();
        } else if (Clock::RealMs() >= deadlineMs) {
            response.error = "Timeout";
        } else {
            return;
        }
    }
    Finish();
}

void HttpTransfer::TakeAnswer() {
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.headers = reply->rawHeaderPairs();
    TakeBody();
    if (response.error.isEmpty() && reply->error() != QNetworkReply::NoError) response.error = reply->errorString();
}

void HttpTransfer::Abort() {
    if (isDone) return;
    response.error = "Aborted";
    response.isAborted = true;
    Finish();
}

void HttpTransfer::Finish() {
    isDone = true;
    DropReply();
    if (const Done callback = std::exchange(done, {})) callback(response);
}

void HttpTransfer::DropReply() {
    pending.reset();
    if (!reply) return;
    // Only our own connections: the reply needs its others to close the socket.
    reply->disconnect(reply);
    reply->abort();
    delete reply;
}

// Another host could hand the app its own data under the name of the one asked, and a step down to http would let
// anyone on the way read or change what comes.
bool Http::MayRedirect(const QUrl& asked, const QUrl& from, const QUrl& to, bool mayLeaveTheHost) {
    if (to.scheme() != "http" && to.scheme() != "https") return false;
    const bool wasSafe = asked.scheme() == "https" || from.scheme() == "https";
    if (wasSafe && to.scheme() != "https") return false;
    return mayLeaveTheHost || to.host().compare(asked.host(), Qt::CaseInsensitive) == 0;
}

NetworkReachability Http::Reachability() {
    if (*reachabilityOverride) return **reachabilityOverride;
    // Loopback counts, because the development server lives there.
    const auto isUp = [](const QNetworkInterface& link) { return link.flags().testFlag(QNetworkInterface::IsUp); };
    const bool hasLink = std::ranges::any_of(QNetworkInterface::allInterfaces(), isUp);
    return hasLink ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
}

void Http::SetReachability(NetworkReachability reachability) {
    *reachabilityOverride = reachability;
}

}  // namespace tessel
