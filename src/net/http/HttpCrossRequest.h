#pragma once

#include <optional>

#include "platform/system/Http.h"

namespace tessel {

/// How a request ended: its text, or an error such as "Timeout" or "Aborted".
using HttpCrossResponse = HttpResponse;

/// One request through HttpCrossManager. Make it with `std::make_shared`.
class HttpCrossRequest : public std::enable_shared_from_this<HttpCrossRequest> {
public:
    /// Gets the request that was really sent, which may be an equal, earlier one.
    using Handler = std::function<void(const HttpCrossResponse&, const HttpCrossRequest&)>;

    static constexpr char DEFAULT_REQUEST_TYPE[] = "GET";
    static constexpr qint64 DEFAULT_TIME_OUT = 15'000;

    HttpCrossRequest(QUrl uri, Handler callback);

    void Send();
    void Abort();

    /// Throws for a name that is set already.
    void SetHeader(const QByteArray& key, const QByteArray& value);
    void SetHeaders(const HttpHeaders& headers);

    const QUrl& Uri() const { return uri; }
    bool Equals(const HttpCrossRequest& other) const { return uri == other.uri && RequestType == other.RequestType; }
    bool KeepWaiting() const { return RunningCoroutine != nullptr; }
    /// Absent until the request has ended, and for good when an equal one absorbed it.
    const std::optional<HttpCrossResponse>& Response() const { return response; }

    /// "GET", "POST" or "HEAD".
    QByteArray RequestType = DEFAULT_REQUEST_TYPE;
    std::vector<HttpFormSection> UploadData;
    /// In milliseconds.
    qint64 TimeOut = DEFAULT_TIME_OUT;
    /// A longer answer fails as too large.
    qint64 MaxBodyBytes = HttpRequest{}.maxBodyBytes;

private:
    friend class HttpCrossManager;

    HttpRequest ToEngineWebRequest() const;
    void SetResponse(const HttpCrossResponse& value);

    QUrl uri;
    HttpHeaders requestHeaders;
    std::vector<Handler> callbacks;
    /// The send under way: set while the request runs, cleared when its response is set.
    std::shared_ptr<HttpTransfer> RunningCoroutine;
    std::optional<HttpCrossResponse> response;
};

}  // namespace tessel
