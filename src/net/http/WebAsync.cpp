#include "net/http/WebAsync.h"

#include "platform/system/Log.h"

namespace tessel {

Routine WebAsync::GetResponse(HttpRequest webRequest, int millisecondTimeOut) {
    isResponseCompleted = false;
    webRequest.timeoutMs = millisecondTimeOut;
    requestState = {webRequest};
    const std::shared_ptr<HttpTransfer> transfer = HttpTransfer::Send(webRequest);
    while (!transfer->IsDone()) co_await NextFrame();

    if (transfer->Response().IsSuccess()) {
        requestState.webResponse = transfer->Response();
    } else {
        requestState.errorMessage = "From callback, " + transfer->Response().error;
        Log::Error("[WebAsync] Error message while getting response from request '" + webRequest.url.toString() +
                   "': " + requestState.errorMessage);
    }
    isResponseCompleted = true;
}

}  // namespace tessel
