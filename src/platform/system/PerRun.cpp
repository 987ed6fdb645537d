#include "platform/system/PerRun.h"

#include <vector>

namespace tessel {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void detail::AtEndOfRun(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void EndRun() {
    // A destructor may bring another value back, which then joins the list again.
    while (!Resets().empty()) {
        const std::function<void()> reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

}  // namespace tessel
