#pragma once

#include "net/http/HttpCrossRequest.h"
#include "net/http/HttpCrossUtils.h"

namespace tessel {

/// A client of the web API: a base address, and whatever each of its requests carries.
class BaseOfCrmAPI {
public:
    virtual ~BaseOfCrmAPI() = default;

    /// Returns the running request, to wait on or abort.
    std::shared_ptr<HttpCrossRequest> SendGetRequest(const QString& function, HttpCrossRequest::Handler callBack,
                                                     const QueryParams& queryParam = {}) const;
    /// The form for a routine, which polls the transfer.
    std::shared_ptr<HttpTransfer> SendGetRequest(const QString& function, const QueryParams& queryParam = {}) const;

    QUrl GetUri(const QString& function, QueryParams queryParam = {}) const;
    /// The longest answer that the function is read to; also for a request to it that is built by hand.
    static qint64 BodyCapOf(const QString& function);

protected:
    virtual QString BaseUrl() const = 0;
    virtual HttpHeaders Header() const { return {}; }
    virtual QueryParams QueryParam() const { return {}; }
};

/// The web API at the configured address.
class CrmRuntimeAPI : public BaseOfCrmAPI {
public:
    static const CrmRuntimeAPI& Instance();

protected:
    QString BaseUrl() const override;
};

}  // namespace tessel
