#pragma once

#include "platform/scene/Routine.h"
#include "platform/system/Http.h"

namespace tessel {

/// One request for a routine to wait on, outside HttpCrossManager's list.
class WebAsync {
public:
    struct RequestState {
        HttpRequest webRequest;
        std::optional<HttpResponse> webResponse;
        QString errorMessage;
    };

    /// This object must outlive the routine.
    Routine GetResponse(HttpRequest webRequest, int millisecondTimeOut = 5000);

    bool isResponseCompleted = false;
    RequestState requestState;
};

}  // namespace tessel
