#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/OutsideService.h"

namespace tessel {

/// The app store's in-app review. In each answer the error is empty on success.
class IStoreReview : public OutsideService<IStoreReview> {
public:
    static IStoreReview& LocalProvider();

    /// `reviewInfo` is the ticket for one launch.
    virtual void RequestReviewFlow(std::function<void(const QString& error, const QString& reviewInfo)> done) = 0;
    virtual void LaunchReviewFlow(const QString& reviewInfo, std::function<void(const QString& error)> done) = 0;
};

/// Shows nothing, which a store may also choose to do.
class LocalStoreReview : public IStoreReview, public LocalService {
public:
    void RequestReviewFlow(std::function<void(const QString&, const QString&)> done) override;
    void LaunchReviewFlow(const QString& reviewInfo, std::function<void(const QString&)> done) override;
};

}  // namespace tessel
