/*
 * Keeps the call history and the chosen failures of the local providers, and delays their answers.
 */
#include "platform/services/LocalService.h"

#include "platform/system/Later.h"

namespace tessel {

QString LocalService::Record(const QString& operation, const QString& argument) {
    // These providers also serve long sessions of play.
    constexpr int longestHistory = 5000;
    // The oldest call makes room, so the history stays at 5000 entries at most.
    if (calls.size() == longestHistory) calls.removeFirst();
    calls.append(argument.isEmpty() ? operation : operation + ' ' + argument);
    return failures.value(operation);
}

void LocalService::AnswerLater(Callback answer) {
    Later::After(latencySeconds, this, std::move(answer));
}

}  // namespace tessel
