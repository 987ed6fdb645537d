#pragma once

#include <QImage>

#include "net/ServerResponse.h"

namespace tessel {

/// A gift that players send each other at a table.
class GiftViewModel : public ServerResponse, public Tracked {
public:
    using OnPicture = std::function<void(const QImage&)>;
    using OnFailure = std::function<void()>;

    const QString& ImageUrl() const { return imageUrl; }
    int Order() const { return order; }
    /// In chips.
    int Price() const { return price; }
    int Id() const { return id; }
    /// Null until it has been downloaded.
    const QImage& GiftSprite() const { return giftSprite; }

    /// Hands over the picture, at once when it is cached. A download that fails, or brings no picture, caches nothing
    /// and calls `failed` instead, so that a caller can stop waiting; the next call tries again. Nothing follows once
    /// `caller` is gone or the gifts are disposed.
    void GetTexture(Lifeline caller, OnPicture callback, OnFailure failed = {});
    /// Drops the picture, and the downloads under way.
    void Dispose();

private:
    void Parse(const SFSObject& data) override;

    QString imageUrl;
    int order = 0;
    int price = 0;
    int id = 0;
    QImage giftSprite;
    bool isDisposed = false;
};

}  // namespace tessel
