#pragma once

#include "net/http/HttpCrossRequest.h"

namespace tessel {

/// Runs the app's web requests, never two equal ones at once, and tells whether the internet can be reached.
class HttpCrossManager : public Tracked {
public:
    static HttpCrossManager& Instance();

    /// A request equal to a running one only adds its callback to that one.
    void Send(const std::shared_ptr<HttpCrossRequest>& request);
    /// Does nothing for a request that is not running itself.
    void Abort(const HttpCrossRequest& request);

    /// Probes the configured "checkInternetURLs" and answers once. With none, the device's own word counts.
    static void CheckInternetAsync(std::function<void(bool)> callBack);

    /// Opens a new message in the phone's mail app.
    static void Mail(const QString& to, const QString& subject = {}, const QString& body = {});

private:
    void OnEnded(const std::shared_ptr<HttpCrossRequest>& request, const HttpResponse& response);

    std::vector<std::shared_ptr<HttpCrossRequest>> inprogressRequests;
};

}  // namespace tessel
