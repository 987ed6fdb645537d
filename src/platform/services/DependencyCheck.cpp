/*
 * Answers a dependency check later, with Available or the status that a set failure names.
 */
#include "platform/services/DependencyCheck.h"

namespace tessel {

IDependencyCheck& IDependencyCheck::LocalProvider() {
    return Local<LocalDependencyCheck>();
}

void LocalDependencyCheck::CheckAndFix(Done done) {
    const QString error = Record("CheckAndFix");
    // A text that names no status becomes UnavailableOther.
    const DependencyStatus failure = EnumFromName<DependencyStatus>(error).value_or(DependencyStatus::UnavailableOther);
    AnswerLater([done, status = error.isEmpty() ? DependencyStatus::Available : failure] { done(status); });
}

}  // namespace tessel
