#pragma once

#include "platform/system/Callback.h"

namespace tessel {

/// Held while something outside the main thread is under way, so that the virtual clock can wait for it.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
    ~PendingWork();

    static int Count();
};

/// Worker tasks and the main-thread dispatcher.
namespace Tasks {

bool IsMainThread();

/// Queues `callback` for the start of the next frame. Any thread may call it.
void Post(Callback callback);

/// Runs `work` on a worker thread. It must own everything it touches.
void Start(Callback work);

/// Runs `work` on a worker thread, then `done(result)` on the main thread unless `owner` has died.
template <class Work, class Done>
void Run(Lifeline owner, Work work, Done done) {
    auto finish = std::make_shared<decltype(Guarded(owner, done))>(Guarded(std::move(owner), std::move(done)));
    Start([work = std::move(work), finish]() mutable {
        auto result = work();
        Post([finish = std::move(finish), result = std::move(result)]() mutable { (*finish)(std::move(result)); });
    });
}

/// Runs what was posted so far. The frame loop calls it.
void RunPosted();

/// Waits for the workers and drops what they posted.
void Abandon();

}  // namespace Tasks
}  // namespace tessel
