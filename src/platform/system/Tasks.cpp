/*
 * Moves work between threads: Start gives it to a private pool, Post queues it for RunPosted, and
 * both run it through Log::Guard, so that one exception does not stop the rest.
 */
#include "platform/system/Tasks.h"

#include <QThreadPool>
#include <atomic>
#include <mutex>
#include <thread>

#include "platform/system/Log.h"

namespace tessel {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<int> pendingCount = 0;
std::mutex postedMutex;
std::vector<Callback> posted;

std::vector<Callback> TakePosted() {
    const std::lock_guard lock(postedMutex);
    // The callbacks run after the lock is released, so they may Post themselves; that waits for
    // the next RunPosted.
    return std::exchange(posted, {});
}

// Not Qt's global pool, which its image code uses and waits for.
QThreadPool& Workers() {
    static QThreadPool pool;
    return pool;
}

}  // namespace

PendingWork::PendingWork() {
    ++pendingCount;
}

PendingWork::~PendingWork() {
    --pendingCount;
}

int PendingWork::Count() {
    return pendingCount;
}

bool Tasks::IsMainThread() {
    return std::this_thread::get_id() == mainThread;
}

void Tasks::Post(Callback callback) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(callback));
}

void Tasks::Start(Callback work) {
    // Counted from this call on, while the work still queues, until the pool drops it.
    Workers().start([work = std::move(work), pending = std::make_shared<PendingWork>()] { Log::Guard(work); });
}

void Tasks::RunPosted() {
    for (const Callback& callback : TakePosted()) Log::Guard(callback);
}

void Tasks::Abandon() {
    // Waiting comes first, as a running worker could still post.
    Workers().waitForDone();
    TakePosted();
}

}  // namespace tessel
