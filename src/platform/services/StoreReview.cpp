/*
 * Answers both review steps later: a request gives the ticket "sandbox", or an empty one with the
 * set error, and a launch notes whatever ticket it gets.
 */
#include "platform/services/StoreReview.h"

namespace tessel {

IStoreReview& IStoreReview::LocalProvider() {
    return Local<LocalStoreReview>();
}

void LocalStoreReview::RequestReviewFlow(std::function<void(const QString&, const QString&)> done) {
    AnswerLater([done, error = Record("RequestReviewFlow")] { done(error, error.isEmpty() ? "sandbox" : ""); });
}

void LocalStoreReview::LaunchReviewFlow(const QString& reviewInfo, std::function<void(const QString&)> done) {
    AnswerLater([done, error = Record("LaunchReviewFlow", reviewInfo)] { done(error); });
}

}  // namespace tessel
