#pragma once

#include <memory>

#include "platform/system/Error.h"
#include "platform/system/PerRun.h"

namespace tessel::store {

/// The one instance of a start-up service, which is an error to start twice or to use before its start.
template <class Service>
class StartedOnce {
public:
    Service& Start(const char* complaint = "Already init") {
        if (*service) throw Error(complaint);
        *service = std::make_unique<Service>();
        return **service;
    }

    Service& Get() {
        if (!*service) throw Error("Call init function first");
        return **service;
    }

private:
    PerRun<std::unique_ptr<Service>> service;
};

}  // namespace tessel::store
