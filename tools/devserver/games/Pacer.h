#pragma once

#include <deque>

#include "platform/system/Callback.h"

namespace tessel::devserver {

class DevServer;

/// Runs steps in order with pauses between them, and never from inside the call that adds one.
class Pacer : public Tracked {
public:
    explicit Pacer(DevServer& server) : server(server) {}

    void Then(Callback step) { Add({0, std::move(step)}); }
    void Pause(double seconds) { Add({seconds, {}}); }

private:
    struct Item {
        double pause;
        Callback step;
    };

    void Add(Item item);
    void Run();

    DevServer& server;
    std::deque<Item> items;
    bool isRunning = false;
};

}  // namespace tessel::devserver
