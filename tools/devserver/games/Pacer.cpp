/*
 * Works off a queue of steps and pauses through the server's timer, one chain of Run calls at a
 * time.
 */
#include "devserver/games/Pacer.h"

#include "devserver/DevServer.h"
#include "platform/system/Log.h"

namespace tessel::devserver {

void Pacer::Add(Item item) {
    items.push_back(std::move(item));
    if (!std::exchange(isRunning, true)) server.After(0, this, [this] { Run(); });
}

void Pacer::Run() {
    while (!items.empty()) {
        const Item item = std::move(items.front());
        items.pop_front();
        // isRunning stays true through the pause, so an Add in the meantime only queues.
        if (item.pause > 0) return server.After(item.pause, this, [this] { Run(); });
        if (item.step) Log::Guard(item.step);
    }
    isRunning = false;
}

}  // namespace tessel::devserver
