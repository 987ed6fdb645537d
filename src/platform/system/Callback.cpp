/*
 * Lets callbacks lapse with their owner, and run at most once.
 */
#include "platform/system/Callback.h"

namespace tessel {

Lifeline::Lifeline(const QObject* owner) : object(owner) {}

Lifeline::Lifeline(const Tracked* owner) {
    if (!owner) return;
    // Made on first use and shared by later lifelines, so those of one owner compare equal.
    if (!owner->token) owner->token = std::make_shared<char>();
    token = owner->token;
}

bool Lifeline::operator==(const Lifeline& other) const {
    return object == other.object && token.lock() == other.token.lock();
}

void RunOnce(Callback& callback) {
    if (const Callback pending = std::exchange(callback, nullptr)) pending();
}

}  // namespace tessel
